/*
 * Calls the mobile managers directly and reads the outcome from the game's log or from the sheets
 * on screen. Taking the log also empties it, so a test that needs an exact list first drops what
 * the launch wrote. The rating sheet and the browser put the stage to sleep while they are open,
 * and closing them wakes it. Ratings, scores and achievements are checked again after another
 * launch, which has to find them in stored data.
 */
#include "device/standin/AnalyticsStandIn.h"
#include "device/standin/GameServiceStandIn.h"
#include "engine/core/Assets.h"
#include "engine/display/Stage.h"
#include "mobile/ADMobUtil.h"
#include "mobile/FlurryManager.h"
#include "mobile/GameCenterID.h"
#include "mobile/GameCenterManager.h"
#include "mobile/KoreaOffManager.h"
#include "mobile/LocalNotificationManager.h"
#include "mobile/OpenLink.h"
#include "mobile/RateManager.h"
#include "mobile/ShareManagerInGame.h"
#include "support/PhoneTest.h"

namespace mobile {
namespace {

using device::Model;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Not;

using ServicesTest = support::PhoneTest;

TEST_F(ServicesTest, AnalyticsFollowTheAppsActivationInALogOfBoundedSize) {
    options.lang = "KO";
    launch();
    EXPECT_TRUE(KoreaOffManager::isKorea());
    game->takeLog();
    FlurryManager::action("gameover", {{"drill", "3"}});
    // Going away ends the session and coming back starts another. Both appear among the calls, but
    // only the stop is logged as an event.
    game->away(1000);
    const auto log = game->takeLog();
    EXPECT_THAT(log.events, ElementsAre("action-gameover", "stopSession"));
    EXPECT_THAT(log.calls, IsSupersetOf({"analytics stop session", "analytics start session"}));

    const auto file = folder.path() / "analytics.log";
    EXPECT_THAT(engine::readAsset(file), HasSubstr("localizing local=ko\n"));
    EXPECT_THAT(engine::readAsset(file), HasSubstr("action-gameover drill=3\n"));
    // About 600,000 characters go in, and the file still has to stay within its limit.
    for (int i = 0; i < 300; ++i) FlurryManager::action(std::string(2000, 'x'));
    EXPECT_LE(file_size(file), device::AnalyticsStandIn::kMaxLogBytes);
}

TEST_F(ServicesTest, ScoresAndAchievementsAreKeptAcrossRestarts) {
    for (const auto& [model, report] :
         {std::pair{Model::android, "game service unlock ExampleAccount0008"},
          {Model::ios, "game service report dugmore.achieve.score300 100"}}) {
        launchOn(model);
        for (const int index : {0, 1, 8, 26}) GameCenterID::update(index);
        // The log is taken before any score is submitted, so the report comes from the index
        // updates and not from the 310 below.
        EXPECT_THAT(game->takeLog().calls, Contains(report));
        // The best score sits in the middle, so keeping the first or the last one would show: 310
        // has to win over both 40 and 7.
        for (const int score : {40, 310, 7}) GameCenterManager::submitScore("board", score);

        launch();
        GameCenterManager::showAchievements();
        step(30);
        EXPECT_EQ(textOf("tf_count"), "1 / 24");
        tap("emblem7");
        EXPECT_EQ(textOf("standin_achievements.tf_goal"), "Best Score 300");
        back();
        GameCenterManager::showLeaderboard();
        EXPECT_TRUE(shows("standin_board"));
        EXPECT_EQ(
            standIn<device::GameServiceStandIn>(&device::Device::gameService).scores()[0].points,
            310);
    }
}

TEST_F(ServicesTest, AndroidSignsInAgainOnlyWhileThePlayerDeclines) {
    launch();
    game->takeLog();
    GameCenterManager::submitScore();
    EXPECT_THAT(game->takeLog().calls, Not(Contains("game service sign in")));

    auto& service = standIn<device::GameServiceStandIn>(&device::Device::gameService);
    // Declining must be set before signIn, so that this attempt fails. The board opens later
    // without another signIn here, which shows that showLeaderboard tries again by itself.
    service.declining = true;
    service.signIn();
    GameCenterManager::showLeaderboard();
    EXPECT_FALSE(shows("standin_board"));
    service.declining = false;
    GameCenterManager::showLeaderboard();
    EXPECT_TRUE(shows("standin_board"));
}

TEST_F(ServicesTest, TheRatingPromptWaitsForAnEventAndADayAfterLater) {
    launch();
    game->away(kDay);
    EXPECT_FALSE(shows("standin_rating"));
    RateManager::getInstance().customEvent();
    step(30);
    tap("btn_later");
    // Later starts a wait of one day. A minute short of it nothing shows, and the further minute
    // below completes the day.
    game->away(kDay - kMinute);
    EXPECT_FALSE(shows("standin_rating"));

    game->away(kMinute);
    step(30);
    tap("standin_rating.btn_rate");
    tap("standin_browser.btn_back");
    EXPECT_TRUE(RateManager::getInstance().isRated());
    // Nine days are well past the wait, so only the remembered rating can hold the prompt back
    // after this event.
    date += 9 * kDay;
    launch();
    RateManager::getInstance().customEvent();
    EXPECT_FALSE(shows("standin_rating"));
}

TEST_F(ServicesTest, TheRatingPromptPausesTheRunItCovers) {
    launchVeteran();
    tap("btn_start");
    waitFor("ui_pause");
    step(150);
    RateManager::getInstance().show();
    step(30);
    EXPECT_FALSE(engine::stage().isActive());
    EXPECT_TRUE(game->state()["run"]["pause"]);
    tap("standin_rating.btn_later");
    // The stage wakes up but the pause popup stays, so the run does not go on by itself under the
    // player's hands.
    EXPECT_TRUE(engine::stage().isActive());
    EXPECT_TRUE(shows("Res_pop_pause"));
}

TEST_F(ServicesTest, OnlyWebAndStoreLinksOpen) {
    launch();
    // These fail for different reasons: no host, another scheme, a leading space, a line break
    // inside, or a scheme that merely starts like http.
    for (const char* url : {"", "https://", "file:///etc/passwd", "javascript:alert(1)", "--help",
                            " https://a.example", "https://a.example/\nb", "httpx://a.example"}) {
        openLink(url);
        EXPECT_FALSE(shows("standin_browser")) << url;
    }
    // The scheme is matched in either case, and the address is passed on unchanged, $(c) included.
    for (const char* url : {"http://a.example", "HTTPS://a.example/?b=$(c)",
                            "market://details?id=a", "itms-apps://a.example/1"}) {
        openLink(url);
        EXPECT_EQ(textOf("tf_url"), url);
        EXPECT_FALSE(engine::stage().isActive());
        back();
        EXPECT_TRUE(engine::stage().isActive());
    }
}

TEST_F(ServicesTest, TheBackKeyClosesOnlyTheTopmostSheet) {
    launchOn(Model::ios);
    GameCenterManager::showLeaderboard();
    RateManager::getInstance().show();
    // Counts the keys that get through to the stage from here on. A key that closes a sheet must
    // stop there, or the game would act on it too.
    const auto reachedTheGame = count(engine::stage(), engine::KeyEvent::KEY_DOWN);
    back();
    EXPECT_TRUE(shows("standin_board") && !shows("standin_rating"));
    back();
    EXPECT_FALSE(shows("standin_board"));
    EXPECT_EQ(*reachedTheGame, 0);
}

TEST_F(ServicesTest, ADesktopHasNoServicesAndNeedsNone) {
    launchOn(Model::desktop);
    ADMobUtil::getInstance().showBanner();
    ADMobUtil::getInstance().showInterstitial();
    ADMobUtil::getInstance().showPendingRewardedVideo("adx2");
    LocalNotificationManager::alwaysCan(9000, 0);
    LocalNotificationManager::vibrate();
    ShareManagerInGame::share("Look!", ShareManagerInGame::SITE_FB);
    GameCenterID::update(2);
    RateManager::getInstance().customEvent();
    game->away(kDay);
    step(120);

    // The log was not emptied after the launch, so starting up must leave no trace on a desktop
    // either.
    const auto log = game->takeLog();
    EXPECT_THAT(log.calls, IsEmpty());
    EXPECT_THAT(log.events, IsEmpty());
}

}  // namespace
}  // namespace mobile
