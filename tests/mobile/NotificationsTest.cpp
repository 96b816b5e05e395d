#include "device/standin/NotificationsStandIn.h"
#include "framework/GameData.h"
#include "framework/Settings.h"
#include "mobile/LocalNotificationManager.h"
#include "support/PhoneTest.h"

namespace mobile {
namespace {

using device::Model;
using Manager = LocalNotificationManager;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

constexpr std::int64_t kDaySeconds = 24 * 60 * 60;

class NotificationsTest : public support::PhoneTest {
protected:
    static auto& service() {
        return standIn<device::NotificationsStandIn>(&device::Device::notifications);
    }
    static const device::Notification& booking(int id) { return service().bookings().at(id); }
    // fireTime is in seconds but the clock's date is in milliseconds, hence the division.
    static std::int64_t secondsUntil(int id) {
        return booking(id).fireTime - static_cast<std::int64_t>(engine::clock().date() / 1000);
    }
    static framework::SaveObject& save() { return framework::Framework::data().memoryLoad(); }
};

TEST_F(NotificationsTest, BooksEachReminderWithItsTimeAndText) {
    launch();
    // The hooks give milliseconds and a booking is in whole seconds, cut off rather than rounded:
    // 90,999 becomes 90, and the 6,500 below becomes 6. They must be set before the bookings that
    // read them.
    Manager::hooks().feverWait = [] { return 90'999; };
    Manager::hooks().gemBoxWait = [] { return 7'200'000; };
    Manager::alwaysPrize();
    Manager::alwaysCan(6'500, 2);

    const std::tuple<const char*, std::int64_t, const char*> expected[] = {
        {"d1", kDaySeconds, "[COUPON] WELCOME"},
        {"d2", 2 * kDaySeconds, "[COUPON] COMEBACK"},
        {"d7", 7 * kDaySeconds, "Will you remember...me"},
        {"saturday", 3 * kDaySeconds, "[COUPON] WEEKEND"},
        {"alwaysFever", 90, "Fever is coming...!"},
        {"alwaysPrize", 7200, "Gem box open time!"},
        {"alwaysCan", 6, "Can Open Time!"}};
    for (int id = 0; const auto& row : expected) {
        EXPECT_EQ(std::tuple(booking(id).extra.at("type"), secondsUntil(id), booking(id).body),
                  row);
        ++id;
    }

    Manager::hooks().feverWait = [] { return 0; };
    Manager::alwaysFever();
    EXPECT_EQ(secondsUntil(4), 300);
    EXPECT_EQ(booking(4).body, "Fever is coming...!!");
    Manager::removeAlwayCan();
    EXPECT_FALSE(service().bookings().contains(6));

    // Saturday was 3 days off at launch. A day later it is 2, then 1, and on the Saturday itself
    // the booking goes a full 7 days ahead instead of firing at once.
    for (const int daysToSaturday : {2, 1, 7, 6}) {
        engine::clock().shiftDate(kDay);
        Manager::saturday();
        EXPECT_EQ(secondsUntil(3), daysToSaturday * kDaySeconds);
    }
}

TEST_F(NotificationsTest, OffersOnlyCouponsThatAreNotRedeemed) {
    launch();
    const auto& fallback = framework::settings().coupons.fallback;
    // WELCOME and the first fallback are used up, so d1 has to move on to the second.
    save().coupon = {"WELCOME", fallback[0]};
    Manager::d1();
    EXPECT_EQ(booking(0).extra.at("coupon"), fallback[1]);

    save().coupon.insert(fallback.begin(), fallback.end());
    Manager::d1();
    EXPECT_EQ(booking(0).extra.at("coupon"), "");
    EXPECT_EQ(booking(0).body, "Fever is coming...!");
}

TEST_F(NotificationsTest, OneThatFiresInPlayIsBookedAgainWithoutAnEvent) {
    launch();
    Manager::d1();
    EXPECT_THAT(game->takeLog().events, Contains("LocalNitification-d1-booking"));
    // This makes d1 due while the game runs; 61 frames are just over a second.
    engine::clock().shiftDate(kDay);
    step(61);
    EXPECT_NEAR(static_cast<double>(secondsUntil(0)), kDaySeconds, 2);
    EXPECT_THAT(game->takeLog().events, Not(Contains(HasSubstr("LocalNitification"))));
}

TEST_F(NotificationsTest, OneThatCameDueWhileClosedHandsOverItsCouponWhenTapped) {
    launch();
    Manager::initNotification();
    // A day and a half is past d1 but short of d2.
    date += 1.5 * kDay;
    launch();
    waitFor("standin_strip.btn_open");
    step(30);
    EXPECT_EQ(textOf("tf_body"), "[COUPON] WELCOME");

    tap("standin_strip.btn_open");
    EXPECT_THAT(game->takeLog().events, Contains("LocalNitification-d1-checkin"));
    EXPECT_EQ(textOf("tf_code"), "WELCOME");
    EXPECT_EQ(textOf("standin_strip.btn_open.tf_body"), "Fever is coming...!!");
}

TEST_F(NotificationsTest, IosBooksNothingUntilSwitchedOnAndAsksOnce) {
    for (const bool allow : {true, false}) {
        // A new folder for each answer keeps the first round's saved switch out of the second.
        const support::TempFolder fresh;
        options.data = fresh.path();
        launchOn(Model::ios);
        Manager::initNotification();
        EXPECT_TRUE(service().bookings().empty());

        save().check_notification_enable = true;
        Manager::initNotification();
        step(30);
        tap(allow ? "btn_allow" : "btn_deny");
        Manager::initNotification();
        EXPECT_FALSE(shows("standin_ask_notifications"));

        game->away(1.5 * kDay);
        step(150);
        EXPECT_EQ(shows("standin_strip"), allow);
        EXPECT_EQ(service().badge(), 0);
        quit();
    }
}

}  // namespace
}  // namespace mobile
