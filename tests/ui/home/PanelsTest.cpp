/*
 * Covers the timed panels of the home screen: the gem box that fills with experience, the mystery
 * box that hands over a pet, and the fever with its rain of chicks. The three suites share one
 * fixture under different names. The tests move the game's clock or its frames and then read panel
 * labels, cool-downs, balances and the save. A recurring rule is that a reward is given exactly
 * once, whether the player waits, goes to the background or quits.
 */
#include "progress/InvenManager.h"
#include "support/HomeTest.h"
#include "ui/popup/PopFever.h"
#include "ui/popup/PopMysteryBox.h"

namespace {

using ui::PopFever;

using GemBox = support::HomeTest;

TEST_F(GemBox, FillsIsClaimedOnceAndStartsEmptyAfterItsCoolDown) {
    launchVeteran({{"coin_exp", 1040}, {"gem", 0}});
    EXPECT_EQ(labelOf("view_box"), "ready");
    step(70);
    EXPECT_EQ(labelOf("view_box"), "complete");

    tap("view_box", 0);
    // A second tap with no frame in between must not claim again: 10 gems arrive, not 20.
    tap("view_box", 0);
    EXPECT_EQ(textOf("view_box.timer.tf_time"), "12H");
    step(120);
    EXPECT_EQ(gems(), 10);

    comeBackAfter(12 * kHour);
    EXPECT_EQ(labelOf("view_box"), "ready");
    EXPECT_EQ(textOf("tf_coin"), "0");
}

TEST_F(GemBox, AClaimIsPaidExactlyOnceHoweverThePlayerLeaves) {
    const std::map<std::string, std::function<void()>> ways{
        {"background", [this] { game->away(1000); }},
        {"quitting", [this] { launch(); }},
    };
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        // The first way leaves the box cooling down in the save.
        launchVeteran({{"coin_exp", 1040}, {"gem", 0}, {"time_box", date - 13 * kHour}});
        step(70);
        tap("view_box", 5);
        leave();
        EXPECT_EQ(gems(), 10);
        step(200);
        EXPECT_EQ(gems(), 10);
        EXPECT_EQ(progress::GoldManager::getInstance().coin_exp(), 0);
        EXPECT_EQ(labelOf("view_box"), "wait");
    }
}

TEST_F(GemBox, OnlyARealStepBackOfTheClockRestartsTheCoolDown) {
    launchVeteran();
    step(60);
    ui::PopMysteryBox::getNeedTime();
    const double before = framework::TimeSync::getTime();
    game->away(-1500);
    // Waits until the game's own time has really fallen below the earlier reading; before that, a
    // need time of 0 would say nothing about a step back. So small a step is tolerated, while a
    // whole minute starts the wait.
    stepUntil([before] { return framework::TimeSync::getTime() < before; }, 30);
    EXPECT_EQ(ui::PopMysteryBox::getNeedTime(), 0);
    comeBackAfter(-kMinute);
    EXPECT_EQ(labelOf("view_box"), "wait");
}

TEST_F(GemBox, AClaimDatedFarAheadCountsAsOver) {
    // Thirteen hours ahead is further than a twelve-hour cool-down can reach. The box is ready,
    // and the saved date is moved back behind the present.
    launchVeteran({{"time_box", date + 13 * kHour}});
    EXPECT_EQ(labelOf("view_box"), "ready");
    EXPECT_LT(save().time_box.value(), date);
}

TEST_F(GemBox, ATapOnItsCountdownSwitchesRemindersOn) {
    options.device = device::Model::ios;
    launchVeteran({{"time_box", date - kHour}});
    ASSERT_TRUE(shows("view_box.btn_notifi"));
    tap("view_box", 0);
    EXPECT_TRUE(save().check_notification_enable);
    EXPECT_FALSE(shows("view_box.btn_notifi"));
}

using MysteryBox = support::HomeTest;

TEST_F(MysteryBox, HandsItsPetOverOnceEvenIfThePlayerLeavesMeanwhile) {
    const auto owned = [](int pet) { return progress::InvenManager::getInstance().getCount(pet); };
    launchVeteran();
    ui::PopMysteryBox::create(5);
    // The pet is handed over on frame 82 exactly: not yet after 81, and there one step later.
    step(81);
    EXPECT_EQ(owned(5), 0);
    step();
    EXPECT_EQ(owned(5), 1);
    back();
    EXPECT_FALSE(shows("Res_pop_mysteryBox"));

    ui::PopMysteryBox::create(6);
    // The player leaves before the pet's turn, first to the background and then, with the next
    // pet, by quitting. Both must be owned after the new launch, and once each.
    game->away(1000);
    waitFor("Res_pop_new_character");
    ui::PopMysteryBox::create(7);
    launch();
    EXPECT_EQ(owned(6), 1);
    EXPECT_EQ(owned(7), 1);
}

using Fever = support::HomeTest;

TEST_F(Fever, RainsThirtyChicksWorthFiveGoldEachAndCountsOnce) {
    launchVeteran({{"gold", 0}});
    step(60);
    tap("gift");
    back();
    step(60);
    game->tapAt({320, 480});
    // The second tap falls on a fever already started and must not raise the count to 2.
    game->tapAt({320, 480});
    EXPECT_EQ(save().fever_count, 1);

    waitFor("Res_fever_rain");
    EXPECT_FALSE(shows("scene_main"));
    stepUntil(
        [this] {
            // A chick is tapped whenever one is showing, so none is missed: 30 chicks at 5 gold
            // make 150.
            if (shows("Res_fever_rain")) game->tap("Res_fever_rain");
            return !PopFever::pop();
        },
        3000);
    EXPECT_EQ(gold(), 150);
    step(60);
    EXPECT_EQ(labelOf("view_fever"), "wait");
    EXPECT_FALSE(PopFever::create());
}

TEST_F(Fever, AFreeOneEndsByItselfAndLeavesTheCoolDownAlone) {
    launchVeteran({{"gold", 0}});
    PopFever::createFree();
    step(40);
    game->tapAt({320, 480});
    // No chick is tapped here, so the fever has to end by itself and the gold stays at 0.
    stepUntil([] { return !PopFever::pop(); }, 3000);
    EXPECT_TRUE(shows("btn_start"));
    EXPECT_EQ(gold(), 0);
    EXPECT_EQ(PopFever::getNeedTime(), 0);
}

TEST_F(Fever, TheCoolDownGrowsThroughTheDayAndIsShortAgainTheNext) {
    launchVeteran();
    stepUntil(framework::TimeSync::isEnable);
    PopFever::getTodayTime();
    // The wait doubles from the second fever on, 30, 60, 120, 240 minutes, and stays at 240
    // however many follow.
    for (const auto& [fevers, minutes] :
         {std::pair{0, 30}, {1, 30}, {2, 60}, {3, 120}, {4, 240}, {99, 240}}) {
        save().fever_count = fevers;
        EXPECT_EQ(PopFever::getTodayTime(), minutes * kMinute) << fevers;
    }
    // The loop leaves the count at 99, worth 240 minutes; a day later the wait is back at 30.
    comeBackAfter(24 * kHour);
    EXPECT_EQ(PopFever::getTodayTime(), 30 * kMinute);
}

}  // namespace
