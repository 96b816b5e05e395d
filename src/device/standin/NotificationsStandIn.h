#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "device/Notifications.h"

namespace device {

/// Keeps its bookings in a store. One that comes due in play fires; one that came due while the
/// player was away shows as a strip over the banner, where it hides nothing of the game.
class NotificationsStandIn : public Notifications {
public:
    /// iOS asks the player before it delivers any, and counts them on the app's badge.
    explicit NotificationsStandIn(bool android) : android_(android) {}

    void start() override;
    void schedule(const Notification& notification) override;
    void cancel(int id) override;
    bool isRegistered() const override { return android_ || allowed_.value_or(false); }
    void requestRegistration() override;
    void setBadge(int number) override;
    void vibrate() override;

    const std::map<int, Notification>& bookings() const { return bookings_; }
    int badge() const { return badge_; }

private:
    void load();
    void save() const;
    /// Ends the bookings whose time has come, and returns those that may be delivered.
    std::vector<Notification> takeDue();
    void fireDue();
    void collectMissed();
    void showNextStrip();

    bool android_;
    std::optional<bool> allowed_;
    std::map<int, Notification> bookings_;
    std::deque<Notification> missed_;
    int badge_ = 0;
    bool asking_ = false;
    bool stripBusy_ = false;
};

}  // namespace device
