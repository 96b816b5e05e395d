#pragma once

#include <functional>
#include <string>

namespace mobile {

/// Books the reminders that the phone shows while the player is away.
class LocalNotificationManager {
public:
    /// What it needs of the layers above. Any of them may be left unset.
    struct Hooks {
        std::function<bool(const std::string& code)> isCouponUnused;
        /// The remaining waits in ms: 0 or less when ready.
        std::function<double()> feverWait;
        std::function<double()> gemBoxWait;
        /// The player tapped a reminder that carries this code.
        std::function<void(const std::string& code)> offerCoupon;
    };
    static Hooks& hooks();

    static void init();
    /// Books the regular set: the four below and the fever.
    static void initNotification();
    // `quiet` leaves out the analytics event of the booking.
    static void d1(bool quiet = false);
    static void d2(bool quiet = false);
    static void d7(bool quiet = false);
    static void saturday(bool quiet = false);
    static void alwaysFever();
    static void alwaysPrize();
    static void alwaysCan(double ms, unsigned slot);
    static void removeAlwayCan();

    static void initIos();
    static void vibrate();
};

}  // namespace mobile
