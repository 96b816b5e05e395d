/*
 * Plays several returns to the game and checks that a day counts once, by the server's date and
 * not the device's. Each return deactivates the stage, skips time, reactivates it and steps a
 * frame before DailyManager::init() reads the date.
 */
#include <ctime>

#include "engine/display/Stage.h"
#include "engine/time/Clock.h"
#include "framework/TimeSync.h"
#include "progress/DailyManager.h"
#include "progress/GoalEvents.h"
#include "support/DataTest.h"

namespace progress {
namespace {

using DailyManagerTest = support::DataTest;

TEST_F(DailyManagerTest, CountsEachServerDayOnce) {
    // tm_mon counts from 0 and tm_year from 1900, so 11 is the twelfth month.
    std::tm saturdayNoon{.tm_hour = 12, .tm_mday = 20, .tm_mon = 11, .tm_year = 2025 - 1900};
    engine::clock().shiftDate(1000.0 * static_cast<double>(std::mktime(&saturdayNoon)));
    int announced = 0;
    engine::appOwner().listen(GoalEvents::dispatcher(), GoalEvents::DAILY, [&] { ++announced; });
    const auto comeBackAfter = [this](double days) {
        engine::stage().deactivate();
        runtime.skip(days * 24 * 3600 * 1000);
        engine::stage().activate();
        step();
        DailyManager::init();
    };

    web->offline = true;
    framework::TimeSync::init();
    comeBackAfter(0);
    EXPECT_EQ(save().count_daily, 0) << "the device's date must not count";
    web->offline = false;
    comeBackAfter(0);
    // The day is kept as month × 100 + day: 12 × 100 + 20.
    EXPECT_EQ(save().time_daily, 1220);
    comeBackAfter(1);
    comeBackAfter(6);
    EXPECT_EQ(save().count_daily, 3);
    // One day later is a Sunday and six more make the second Saturday.
    EXPECT_EQ(save().count_saturday, 2);
    EXPECT_EQ(announced, 3);
}

}  // namespace
}  // namespace progress
