/*
 * Takes phones through rewarded videos and interstitials, on the home screen and at the end of
 * real runs, and checks what each one pays. The tests take a snapshot of everything held, change
 * just the field they expect to move, and compare whole snapshots, so a stray payment in another
 * currency fails as well. The helpers build on each other: a video has to be loaded before the
 * home is opened for the gold offer, and watching a button's video covers the tap, the video and
 * the time its reward needs. Where Android and iOS differ, the expectation itself is computed from
 * onAndroid().
 */
#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/time/Clock.h"
#include "framework/GameData.h"
#include "framework/GameScene.h"
#include "mobile/AD2xManager.h"
#include "mobile/ADMobUtil.h"
#include "progress/CanManager.h"
#include "support/BothPhonesTest.h"
#include "ui/offer/ADGoldButton.h"
#include "ui/popup/PopFever.h"

namespace ui {
namespace {

using framework::Framework;
using mobile::AD2xManager;
using progress::CanManager;

constexpr int kMinuteMs = 60'000;

/// Everything that any video can change.
struct Holdings {
    int gold = 0;
    int gem = 0;
    int doubleGoldMinutes = 0;
    int cans = 0;
    int premiumCans = 0;

    // The defaulted comparison takes in each field, so a field added here joins the snapshot
    // checks by itself, but it also has to be filled in holdings() and printed below.
    bool operator==(const Holdings&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Holdings& held) {
        return out << held.gold << " gold, " << held.gem << " gems, " << held.doubleGoldMinutes
                   << " min, " << held.cans << " cans, " << held.premiumCans << " premium";
    }
};

class VideoRewardsTest : public support::BothPhonesTest {
protected:
    /// With a can in the first slot, and a best score that no idle run beats.
    void SetUp() override {
        launchVeteran(
            {{"coin_best", 99}, {"ar_can", R"([{"gold": 40, "gem": 0, "type": 1}])"_json}});
    }

    // Gold and gems come from the game's state, while the double-gold time and the cans are read
    // live from their managers.
    Holdings holdings() const {
        const auto state = game->state();
        const int msLeft = std::max(AD2xManager::getRemainingTime(), 0);
        // Minutes round up, so the seconds that pass after a payment do not matter: 299,000 ms
        // left gives 358,999 / 60,000 = 5. The two can counts are left at 0 here for the loop to
        // fill.
        Holdings held{state["gold"], state["gem"], (msLeft + kMinuteMs - 1) / kMinuteMs};
        for (int slot = 0; slot < CanManager::kSlots; ++slot) {
            const auto* can = CanManager::getInstance().getData(slot);
            // An empty slot gives a null pointer, which adds 0.
            held.cans += can != nullptr;
            held.premiumCans += can && can->premium;
        }
        return held;
    }

    void waitForAVideo() {
        stepUntil([] { return mobile::ADMobUtil::getInstance().isRewardedVideoReady(); });
    }
    void sitThroughVideo() {
        // A failed ASSERT leaves only this helper, not the test that called it, so the steps after
        // the call still run.
        ASSERT_TRUE(shows("standin_video"));
        stepUntil([] { return !shows("standin_video"); });
    }
    // The tap is followed by a single step, so the video is still up when sitThroughVideo() looks
    // for it. The 300 steps at the end give the reward time to arrive.
    void watch(std::string_view button) {
        waitFor(button);
        tap(button, 1);
        sitThroughVideo();
        step(300);
    }
    // Closes the video with its own button instead of letting it end, which must earn nothing.
    void abandon(std::string_view button) {
        waitFor(button);
        tap(button);
        tap("standin_video.btn_close", 300);
    }

    /// The gold button is for a player who has played, and it listens for every video.
    void offerGold() {
        ADGoldButton::isPlay() = true;
        waitForAVideo();
        game->open("home");
        waitFor("btn_adGold");
    }

    void playUntilTheContinueOffer() {
        tap("btn_start");
        waitFor("ui_pause");
        // Gives the run gold so that it ends with a can worth having, yet stays below the best
        // score of 99 set at launch.
        Framework::data().setGetGold(20);
        waitFor("Res_pop_continue", kLongestRun);
        step(30);
    }
    // Taking the log also empties it, so a second call counts only the events since the first.
    long logged(std::string_view event) {
        return std::ranges::count(game->takeLog().events, event);
    }
};
INSTANTIATE_TEST_SUITE_P(, VideoRewardsTest, VideoRewardsTest::phones(), VideoRewardsTest::nameOf);

TEST_P(VideoRewardsTest, DoubleGoldIsBoughtAndThenLengthened) {
    offerGold();
    auto expected = holdings();
    abandon("btn_ad2x");
    EXPECT_EQ(holdings(), expected);
    EXPECT_FALSE(shows("btn_adGold") || shows("btn_ad2xMore") || shows("ad2xTimer"));

    watch("btn_ad2x");
    expected.doubleGoldMinutes = 5;
    EXPECT_EQ(holdings(), expected);
    EXPECT_FALSE(shows("btn_ad2x"));

    game->away(3 * kMinuteMs);  // or the cap would hide a second payment
    watch("btn_ad2xMore");
    // Of the 5 minutes bought, 3 went by while away, which leaves 2 after rounding up; 32
    // therefore means that the second video added 30.
    expected.doubleGoldMinutes = 32;
    EXPECT_EQ(holdings(), expected);
    EXPECT_FALSE(shows("btn_ad2x") || shows("btn_ad2xMore"));
}

TEST_P(VideoRewardsTest, TheDoubleGoldButtonsAndTimerFollowTheTimeLeft) {
    // The times must fall from row to row, because the loop reaches each one by moving the clock
    // forward. The 300,001 and 300,000 rows pin the edge at which the second button appears, and
    // 90,500 shows that the timer drops part seconds.
    const struct {
        int msLeft;
        const char* button;
        const char* time;
    } cases[] = {{35 * kMinuteMs, "", "35:00"},      {300'001, "", "05:00"},
                 {300'000, "btn_ad2xMore", "05:00"}, {90'500, "btn_ad2xMore", "01:30"},
                 {1, "btn_ad2xMore", "00:00"},       {0, "btn_ad2x", ""}};
    waitForAVideo();
    AD2xManager::addTime(35 * kMinuteMs);
    for (const auto& [msLeft, button, time] : cases) {
        SCOPED_TRACE(msLeft);
        // Moves the clock by exactly the surplus: from 35 minutes to 300,001 ms is a shift of
        // 1,799,999 ms.
        engine::clock().shiftDate(AD2xManager::getRemainingTime() - msLeft);
        // Makes the buttons and the timer read the time again at once; no frame is stepped in the
        // loop, so the time left stays exact.
        AD2xManager::dispatcher().dispatchEvent(AD2xManager::EVENT_CHANGE);
        // The names are std::string so that the comparison with the table's button is by content
        // and not by pointer.
        for (const std::string name : {"btn_ad2x", "btn_ad2xMore"}) {
            EXPECT_EQ(shows(name), name == button);
        }
        EXPECT_EQ(shows("ad2xTimer") ? textOf("ad2xTimer.tf_time") : "", time);
    }
}

TEST_P(VideoRewardsTest, GoldIsOfferedOnlyAfterARunAndPaidOnce) {
    // Gives a video time to load first, so that the missing button points to the run not yet
    // played.
    step(300);
    game->open("home");
    step(130);
    EXPECT_FALSE(shows("btn_adGold"));

    offerGold();
    auto expected = holdings();
    tap("btn_adGold", 1);
    sitThroughVideo();
    mobile::ADMobUtil::dispatcher().dispatchEvent(engine::Event::COMPLETE);  // an echo
    step(300);
    // The amount is not fixed, so it is checked for range and step, then added to the expectation;
    // the comparison after the time away would then show a second payment.
    const int paid = holdings().gold - expected.gold;
    EXPECT_TRUE(paid >= 5 && paid <= 90 && paid % 5 == 0) << paid;
    expected.gold += paid;

    game->away(1000);
    step(300);
    EXPECT_EQ(holdings(), expected);
    EXPECT_EQ(logged("action-AdColony-Gold"), 1);
    EXPECT_FALSE(shows("btn_adGold"));
}

TEST_P(VideoRewardsTest, GoldWaitsForAnAndroidToComeBackAndSurvivesQuitting) {
    offerGold();
    const int before = holdings().gold;
    tap("btn_adGold", 1);
    if (onAndroid()) engine::stage().deactivate();  // the player goes elsewhere from the video
    sitThroughVideo();
    step(2);
    // Two steps after the video the gold has changed on iOS, but not on Android, where the stage
    // is still inactive. The relaunch below must bring it on both.
    EXPECT_EQ(holdings().gold == before, onAndroid());

    launch();
    const int paid = holdings().gold - before;
    EXPECT_TRUE(paid >= 5 && paid % 5 == 0) << paid;
}

TEST_P(VideoRewardsTest, GoldOnItsWayIsPaidInFullButNotShownInTheRun) {
    offerGold();
    const int before = holdings().gold;
    tap("btn_adGold", 1);
    sitThroughVideo();
    step(3);
    // Proves that the coins are already on their way before the run starts; otherwise the zero
    // count below would mean nothing.
    ASSERT_TRUE(shows("Res_twCoin"));
    tap("btn_start");
    stepUntil([] { return Framework::scene().is(framework::GameScene::GAME); });
    ASSERT_TRUE(shows("Res_PopTitle"));
    int framesShown = 0;
    // The limit of 120 frames ends the loop even if the title never leaves.
    for (int frame = 0; shows("Res_PopTitle") && frame < 120; ++frame) {
        framesShown += shows("Res_twCoin") || shows("Res_fx_gold");
        step();
    }
    EXPECT_EQ(framesShown, 0);
    step(300);
    const int paid = holdings().gold - before;
    EXPECT_TRUE(paid >= 5 && paid % 5 == 0) << paid;
}

TEST_P(VideoRewardsTest, TheHomeMusicComesBackWhenAVideoClosesUnlessAFeverHasTakenOver) {
    const auto musicStarts = [this] {
        return std::ranges::count(game->takeLog().sounds, "sound_bgm_happy");
    };
    offerGold();
    // Throws away the starts logged so far, so that the next count belongs to the video alone.
    musicStarts();
    watch("btn_adGold");
    EXPECT_EQ(musicStarts(), 1);

    waitFor("btn_ad2x");
    tap("btn_ad2x");
    mobile::ADMobUtil::dispatcher().dispatchEvent(engine::Event::CHANGE);  // another ad arrives
    EXPECT_EQ(musicStarts(), 0);
    tap("standin_video.btn_close");
    EXPECT_EQ(musicStarts(), 1);

    waitFor("btn_ad2x");
    tap("btn_ad2x");
    // The fever begins while the video is still up, so closing the video must not start the home
    // music over it.
    PopFever::createFree();
    sitThroughVideo();
    step(30);
    EXPECT_EQ(musicStarts(), 0);
}

TEST_P(VideoRewardsTest, DeletingRemovesOnlyThatCan) {
    // Fills the second slot, so two cans are held and deleting one must leave exactly one.
    CanManager::getInstance().push(7, 0);
    offerGold();
    auto expected = holdings();
    tap("slot0");
    watch("btn_delete");
    expected.cans = 1;
    EXPECT_EQ(holdings(), expected);
    // The count alone would not tell which can went.
    EXPECT_EQ(CanManager::getInstance().getData(0), nullptr);
}

TEST_P(VideoRewardsTest, DoublingMakesTheRunsCanPremium) {
    playUntilTheContinueOffer();
    tap("Res_pop_continue.btn_close");
    waitFor("standin_interstitial");
    back();
    waitFor("Res_pop_gameover.btn_ok");
    // Taken once the run's can is already in its slot, so doubling may change only the premium
    // count.
    auto expected = holdings();
    watch("movie.btn");
    expected.premiumCans = 1;
    EXPECT_EQ(holdings(), expected);
    // The run's can is in slot 1, because the can from SetUp holds slot 0.
    EXPECT_TRUE(CanManager::getInstance().getData(1)->premium);
    EXPECT_EQ(logged("action-AdColony-Double"), 1);
    EXPECT_FALSE(shows("movie"));
}

TEST_P(VideoRewardsTest, TheVideoOwedForAContinuePaysNothingMore) {
    playUntilTheContinueOffer();
    tap("Res_pop_continue.btn_ok");
    // Accepting only leaves the video owed. It can come as late as the end of the continued run,
    // hence the long limit and a snapshot taken with the video already showing.
    waitFor("standin_video", kLongestRun);
    const auto expected = holdings();
    sitThroughVideo();
    step(300);
    EXPECT_EQ(holdings(), expected);
    EXPECT_EQ(logged("action-AdColony-Continue"), 1);
}

TEST_P(VideoRewardsTest, AnInterstitialFollowsEachRunButOnIosAtMostOnceAMinute) {
    // Plays one run to its end, returns to the home and tells whether an interstitial appeared. An
    // interstitial makes the stage inactive on Android only.
    const auto runEndsInOne = [this] {
        playUntilTheContinueOffer();
        tap("Res_pop_continue.btn_close");
        waitFor("Res_pop_gameover");
        step(70);
        const bool shown = shows("standin_interstitial");
        EXPECT_EQ(engine::stage().isActive(), !(shown && onAndroid()));
        if (shown) tap("standin_interstitial.btn_close");
        waitFor("Res_pop_gameover.btn_ok");
        tap("Res_pop_gameover.btn_ok", 300);
        return shown;
    };
    EXPECT_TRUE(runEndsInOne());
    // The second run ends within a minute of the first interstitial, so only Android shows
    // another.
    EXPECT_EQ(runEndsInOne(), onAndroid());
    game->away(kMinuteMs);
    EXPECT_TRUE(runEndsInOne());
}

}  // namespace
}  // namespace ui
