/*
 * Pushes cans into the shared manager and checks their slots, waits, prices and payouts. action()
 * moves a can along: the first call starts its wait, and a later one opens it, for gems while the
 * wait runs or free once it is over. Opening sends COMPLETE with the slot number, which the
 * fixture turns into a list of rewards. Time passes through step(), so a wait is sat out by
 * stepping frames.
 */
#include "device/Device.h"
#include "device/Notifications.h"
#include "framework/TimeSync.h"
#include "framework/util/ValueEvent.h"
#include "progress/BuffManager.h"
#include "progress/CanManager.h"
#include "progress/GoldManager.h"
#include "progress/InvenManager.h"
#include "support/DataTest.h"

namespace progress {
namespace {

/// Keeps only the reminder that a can is ready.
struct CanReminder : device::Notifications {
    static constexpr int kId = 6;

    // Bookings with other ids are dropped, so dueAt reflects the can reminder alone.
    void schedule(const device::Notification& booked) override {
        if (booked.id == kId) dueAt = booked.fireTime;
    }
    void cancel(int id) override {
        if (id == kId) dueAt.reset();
    }
    void start() override {}
    bool isRegistered() const override { return true; }
    void requestRegistration() override {}
    void setBadge(int) override {}
    void vibrate() override {}

    std::optional<std::int64_t> dueAt;
};

class CanManagerTest : public support::DataTest {
protected:
    CanManagerTest() {
        framework::TimeSync::init();
        step();
        // The event carries a slot number, not a reward, so the record must still be in its slot
        // while COMPLETE is being sent.
        cans.listen(cans, engine::Event::COMPLETE, [this](engine::Event& event) {
            paid.push_back(
                cans.getData(event.as<framework::ValueEvent>().get<int>())->rewardGold());
        });
    }

    CanManager& cans = CanManager::getInstance();
    GoldManager& purse = GoldManager::getInstance();
    std::vector<int> paid;
};

TEST_F(CanManagerTest, FillsTheFirstEmptySlot) {
    for (const int slot : {0, 1, 2, 3, -1}) EXPECT_EQ(cans.push(1, 0), slot);
    EXPECT_TRUE(cans.isFull());
    cans.remove(1);
    // Slot 1 was just emptied, while -1 (what a full push returns) and 4 lie outside 0 to 3.
    for (const int slot : {1, -1, 4}) {
        cans.setPremium(slot);
        cans.action(slot);
        EXPECT_EQ(cans.getState(slot), CanManager::STATE_EMPTY);
    }
    EXPECT_EQ(cans.push(1, 0), 1);
    EXPECT_TRUE(paid.empty());
}

TEST_F(CanManagerTest, TheWaitFollowsContentsBuffsAndSpeed) {
    // 50 gold at 108 s each give 5,400,000 ms. A tutorial can waits 6 s whatever it holds, as does
    // an empty one.
    EXPECT_EQ(cans.getNeedTime(cans.push(50, 0)), 5'400'000U);
    EXPECT_EQ(cans.getNeedTime(cans.push(0, 1)), 360'000U);
    EXPECT_EQ(cans.getNeedTime(cans.push(50, 3, framework::CanRecord::kTutorial)), 6000U);
    EXPECT_EQ(cans.getNeedTime(cans.push(0, 0)), 6000U);
    for (const int pet : {15, 25}) InvenManager::getInstance().getItem(pet);
    BuffManager::init();
    // The pets' buffs cut 5,400,000 ms to 80 percent, and speed 4 then divides the 4,320,000 by
    // four.
    EXPECT_EQ(cans.getNeedTime(0), 4'320'000U);
    save().item_can_speed = 4;
    EXPECT_EQ(cans.getNeedTime(0), 1'080'000U);
}

TEST_F(CanManagerTest, PricesOpeningEarly) {
    // An overrun wait still costs one gem, and long waits are cheaper per second: 144 times 600 s
    // costs 116 gems, not 288.
    const std::pair<double, int> prices[] = {{-3, 1},     {0, 1},      {1.9, 1},    {60, 1},
                                             {600, 2},    {1800, 4},   {3600, 7},   {5400, 10},
                                             {10800, 18}, {43200, 62}, {86400, 116}};
    for (const auto& [seconds, gems] : prices) EXPECT_EQ(cans.getNeedGem(seconds), gems) << seconds;
}

TEST_F(CanManagerTest, ACanWaitsAndThenOpensForFreeOnce) {
    cans.setPremium(cans.push(40, 2, framework::CanRecord::kTutorial));
    EXPECT_EQ(cans.getState(0), CanManager::STATE_EXIST);
    cans.action(0);
    // At 60 frames a second this is 5 s of the 6 s tutorial wait.
    step(5 * 60);
    EXPECT_EQ(cans.getState(0), CanManager::STATE_PROGRESS);
    step(60);
    EXPECT_EQ(cans.getState(0), CanManager::STATE_COMPLETE);
    cans.action(0);
    // The slot is empty by now, so the premium reward, 2 × 40, is paid once.
    cans.action(0);
    EXPECT_EQ(paid, std::vector{80});
    EXPECT_EQ(purse.gem(), 0);
    EXPECT_FALSE(data().isEnable(4));
}

TEST_F(CanManagerTest, AWaitingCanOpensOnlyForItsPrice) {
    cans.action(cans.push(50, 0));
    purse.setGem(9);
    cans.action(0);
    EXPECT_EQ(purse.gem(), 9);
    EXPECT_TRUE(paid.empty());
    purse.setGem(10);
    cans.action(0);
    EXPECT_EQ(purse.gem(), 0);
    EXPECT_EQ(paid, std::vector{50});
}

TEST_F(CanManagerTest, OnlyALongWaitBooksAReminderAndOpeningCancelsIt) {
    const auto reminder = std::make_shared<CanReminder>();
    device::current() = {.maker = "Android", .notifications = reminder};
    cans.action(cans.push(0, 0));
    EXPECT_FALSE(reminder->dueAt);
    cans.action(cans.push(1, 0));
    // One gold waits 108 s from a clock at 0; the 6 s can before it booked nothing.
    EXPECT_EQ(reminder->dueAt, 108);
    purse.setGem(1);
    cans.action(1);
    EXPECT_FALSE(reminder->dueAt);
}

}  // namespace
}  // namespace progress
