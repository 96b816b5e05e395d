/*
 * Ends runs by hand and checks what the game-over popup saves, pays and offers. A test first sets
 * whatever the popup depends on, such as the drill, double-gold time, a loaded video or an owed
 * one, and then calls endRun(), which fills in the run's takings and creates the popup. The
 * results are read from the save, the first can slot, the run data and the visible buttons. Saving
 * happens as the popup opens, while the bonus, the double offer and the owed video follow later.
 */
#include "engine/display/Stage.h"
#include "mobile/AD2xManager.h"
#include "mobile/GameCenterID.h"
#include "progress/Buffs.h"
#include "progress/CanManager.h"
#include "progress/GoldManager.h"
#include "progress/InvenManager.h"
#include "support/RunPopupTest.h"
#include "ui/popup/PopContinue.h"
#include "ui/popup/PopGameover.h"

namespace {

using framework::CanRecord;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class PopGameoverTest : public support::RunPopupTest {
protected:
    static void equipBonusDrill() {
        constexpr int kBestDrill = 54;
        progress::InvenManager::getInstance().equip(kBestDrill);
        // The buffs are set up again after the equip so that the bonus counts the new drill.
        progress::BuffManager::init();
    }

    // The run is reset before its takings are set, and the log is emptied just before the popup
    // opens, so it holds only what the popup causes.
    void endRun(int gold, int gem = 0) {
        data().gameInit();
        data().setGetGold(gold);
        data().setGetGem(gem);
        game->takeLog();
        ui::PopGameover::create();
    }

    // Null for an empty slot, so check it before reading a field.
    static const CanRecord* can(int slot = 0) {
        return progress::CanManager::getInstance().getData(slot);
    }
    static bool showsOk() { return shows("Res_pop_gameover.btn_ok"); }
};

TEST_F(PopGameoverTest, QuittingWithItOpenLosesNothing) {
    launchVeteran({{"coin_best", 10}, {"play_count", 7}, {"tutori", 4}});
    endRun(40, 2);
    // Nothing has been tapped yet, so the score, play count, lesson step and can must all have
    // been saved when the popup opened.
    launch();

    EXPECT_EQ(save().coin_best, 40);
    EXPECT_EQ(save().play_count, 8);
    EXPECT_EQ(save().tutori, 5);
    ASSERT_TRUE(can());
    EXPECT_EQ(can()->gold, 40);
    EXPECT_EQ(can()->gem, 2);
}

TEST_F(PopGameoverTest, TheBonusIsPaidExactlyOnceHoweverThePlayerLeaves) {
    const auto gold = [] { return progress::GoldManager::getInstance().gold(); };
    // Each way out must end with the same gold, 7 plus the bonus, whether it is paid by a relaunch
    // or by going home.
    const std::map<std::string, std::function<void()>> ways{
        {"quitting", [this] { launch(); }},
        {"quitting from the background",
         [this] {
             engine::stage().deactivate();
             launch();
         }},
        {"going home after a time away",
         [&] {
             game->away(1000);
             EXPECT_EQ(gold(), 7) << "the home screen has yet to show it";
             ui::PopGameover::instance()->goMain();
             step(300);
         }},
    };
    options.device = device::Model::desktop;
    for (const auto& [name, leave] : ways) {
        SCOPED_TRACE(name);
        launchVeteran({{"gold", 7}, {"coin_best", 99}});
        startRun();
        equipBonusDrill();
        endRun(90);
        // Read before leaving, since the run data may not outlast a relaunch. A bonus of 0 would
        // let each case pass without any payment, hence the assertion.
        const int bonus = data().get_bonus_gold;
        ASSERT_GT(bonus, 0);
        leave();
        EXPECT_EQ(gold(), 7 + bonus);
    }
}

TEST_F(PopGameoverTest, TheLeaderboardGetsTheScoreAsCollectedOnceThePlayerHasOpenedIt) {
    for (const bool ready : {false, true}) {
        launchVeteran({{"readyGameCenter", ready}, {"tutori", 4}});
        // Double-gold time is running, yet the score sent is the 3 collected and not 6.
        mobile::AD2xManager::addTime(60'000);
        endRun(3);
        const std::string submission =
            "game service submit score " + mobile::GameCenterID::LEADERBOARD_AND_BESTSCORE() + " 3";
        EXPECT_EQ(std::ranges::count(game->takeLog().calls, submission), ready ? 1 : 0);
    }
}

TEST_F(PopGameoverTest, TheCanDependsOnTheTutorialAndTheSlots) {
    // A canGold of 0 means that no can is made, and then new_can is -1 and not slot 0. The empty
    // lesson still gives a tutorial can of 5 gold, while an unrewarded run shows the panel without
    // a can.
    struct Case {
        const char* what;
        int tutori, gold;
        bool unrewarded;
        int canGold, canType, nextStep;
        bool panel;
    };
    for (const Case& c : {Case{"empty lesson", 4, 0, false, 5, CanRecord::kTutorial, 5, true},
                          Case{"ordinary", 5, 3, false, 3, CanRecord::kOrdinary, 5, true},
                          Case{"empty", 5, 0, false, 0, 0, 5, false},
                          Case{"unrewarded", 5, 30, true, 0, 0, 5, true}}) {
        SCOPED_TRACE(c.what);
        // The best score equals the highest gold in the table, and an equal score is no new best,
        // so no banner holds the popup up.
        launchVeteran({{"tutori", c.tutori}, {"coin_best", 30}, {"ar_can", nullptr}});
        // With a video loaded, a missing double offer can only come from the kind of can.
        waitForVideo();
        data().isNotReward = c.unrewarded;
        endRun(c.gold);
        step(20);

        EXPECT_EQ(save().tutori, c.nextStep);
        EXPECT_EQ(data().new_can, c.canGold ? 0 : -1);
        EXPECT_EQ(can() ? can()->gold : 0, c.canGold);
        EXPECT_EQ(can() ? can()->type : 0, c.canType);
        EXPECT_EQ(shows("reward"), c.panel);
        EXPECT_EQ(shows("reward.can"), c.canGold > 0);
        EXPECT_EQ(showsOk(), c.canGold == 0) << "only a can is worth the wait for the offer";
        EXPECT_EQ(shows("movie.btn"), c.canType == CanRecord::kOrdinary);
    }
}

TEST_F(PopGameoverTest, DoubleGoldTimeRaisesTheCanAndBonusButNotTheScore) {
    launchVeteran();
    equipBonusDrill();
    mobile::AD2xManager::addTime(60'000);
    endRun(90);

    EXPECT_EQ(save().coin_best, 90);
    EXPECT_EQ(can()->gold, 180);
    EXPECT_GT(data().get_bonus_gold, 0);
    // The doubling applies to the bonus itself: twice the bonus for 90, next to a can of 180 and a
    // best score of 90.
    EXPECT_EQ(data().get_bonus_gold, 2 * progress::BonusGold::func(90));
}

TEST_F(PopGameoverTest, TheDoubleVideoMakesTheCanPremium) {
    launchVeteran({{"coin_best", 99}});
    equipBonusDrill();
    waitForVideo();
    endRun(50);
    step(40);
    tap("movie.btn");
    // The tap alone changes nothing; the can turns premium after the video.
    EXPECT_FALSE(can()->premium);
    watchVideo();

    EXPECT_TRUE(can()->premium);
    EXPECT_EQ(textOf("reward.tf_gold"), "100");
    // The bonus is worked out again from the doubled 100 gold.
    EXPECT_EQ(data().get_bonus_gold, progress::BonusGold::func(100));
    tap("standin_interstitial.btn_close", 96);  // it came due during the video
    EXPECT_TRUE(showsOk());
}

// The continue video leaves none loaded behind it, so the offer has to wait for the next one.
TEST_F(PopGameoverTest, TheDoubleOfferWaitsForTheVideoAfterTheContinue) {
    struct Case {
        const char* what;
        int tutori, gold;
        bool unrewarded, offered;
    };
    for (const Case& c :
         {Case{"ordinary", 5, 50, false, true}, Case{"lesson", 4, 50, false, false},
          Case{"unrewarded", 5, 50, true, false}, Case{"empty", 5, 0, false, false}}) {
        SCOPED_TRACE(c.what);
        launchVeteran({{"tutori", c.tutori}, {"coin_best", 99}});
        waitForVideo();
        // Marks a continue video as owed, and the popup then plays it without a tap.
        ui::PopContinue::isStartAd() = true;
        data().isNotReward = c.unrewarded;
        endRun(c.gold);
        waitFor("standin_video");
        stepUntil([] { return !shows("standin_video"); });
        step();
        // If another video were already loaded, the missing offer below would prove nothing.
        ASSERT_FALSE(mobile::ADMobUtil::getInstance().isRewardedVideoReady());
        EXPECT_FALSE(shows("movie"));

        waitForVideo();
        step();
        // The newly loaded video brings the offer only to the ordinary run with gold; a lesson, an
        // unrewarded run and an empty one go without.
        EXPECT_EQ(shows("movie.btn"), c.offered);
    }
}

TEST_F(PopGameoverTest, AfterDoublingTheOfferStaysAwayFromLaterVideos) {
    launchVeteran({{"coin_best", 99}});
    waitForVideo();
    ui::PopContinue::isStartAd() = true;
    endRun(50);
    waitFor("standin_video");
    stepUntil([] { return !shows("standin_video"); });
    waitFor("movie.btn");
    tap("movie.btn");
    watchVideo();
    ASSERT_TRUE(can()->premium);

    // A further video is ready, but the can is already premium, so the offer must not return.
    waitForVideo();
    step();
    EXPECT_FALSE(shows("movie"));
}

TEST_F(PopGameoverTest, ANewBestHoldsItUntilTheBannerIsTapped) {
    options.device = device::Model::desktop;
    launchVeteran({{"coin_best", 20}});
    endRun(21);
    step(40);
    EXPECT_EQ(textOf("Res_pop_newScore.tf_score"), "21");
    // This tap comes too early and is ignored, so the banner still holds the popup back 200 steps
    // later. The same tap after that closes it.
    game->tapAt({20, 20});
    step(200);
    EXPECT_FALSE(showsOk()) << "a tap while the banner comes in does not count";

    game->tapAt({20, 20});
    step(18);
    EXPECT_FALSE(shows("Res_pop_newScore"));
    tap("Res_pop_gameover.btn_ok");
    EXPECT_FALSE(ui::PopGameover::instance());

    endRun(21);
    step(18);
    EXPECT_TRUE(showsOk()) << "an equal score is no new best";
}

TEST_F(PopGameoverTest, TheOwedVideoPlaysEvenAfterItHasClosed) {
    launchVeteran();
    waitForVideo();
    ui::PopContinue::isStartAd() = true;
    // With no gold there is no can and no offer to wait for, so ok appears early enough to close
    // the popup before the video starts.
    endRun(0);
    step(18);
    tap("Res_pop_gameover.btn_ok", 25);
    ASSERT_FALSE(ui::PopGameover::instance());
    EXPECT_THAT(game->takeLog().events, Not(Contains(HasSubstr("AdColony-Continue"))));

    step(20);
    EXPECT_THAT(game->takeLog().events, Contains(HasSubstr("AdColony-Continue")));
    EXPECT_EQ(mobile::ADMobUtil::getInstance().type(), "continue");
    // The debt is cleared once the video starts, so it is not played again.
    EXPECT_FALSE(ui::PopContinue::isStartAd());
}

}  // namespace
