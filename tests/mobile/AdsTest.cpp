#include "device/standin/AdsStandIn.h"
#include "engine/display/Stage.h"
#include "mobile/AD2xManager.h"
#include "mobile/ADMobUtil.h"
#include "mobile/ADTimer.h"
#include "support/PhoneTest.h"

namespace mobile {
namespace {

using device::AdsStandIn;
using device::Model;
using engine::Event;
using testing::Contains;

class AdsTest : public support::PhoneTest {
protected:
    static ADMobUtil& ads() { return ADMobUtil::getInstance(); }
    static AdsStandIn& service() { return standIn<AdsStandIn>(&device::Device::ads); }
    void waitForAds() {
        stepUntil([] { return ads().isRewardedVideoReady() && ads().isInterstitialReady(); });
    }
};

TEST_F(AdsTest, AVideoPaysOnceIfWatchedAndNotIfClosedEarly) {
    for (const Model model : {Model::android, Model::ios}) {
        launchOn(model);
        waitForAds();
        const auto opened = count(ADMobUtil::dispatcher(), Event::OPEN);
        const auto paid = count(ADMobUtil::dispatcher(), Event::COMPLETE);

        ads().showPendingRewardedVideo("early");
        // On Android a video deactivates the stage, while on iOS the stage stays active behind it.
        EXPECT_EQ(engine::stage().isActive(), model == Model::ios);
        ads().showPendingRewardedVideo("none loaded");
        // The second request came while the first video was showing, and must not replace its
        // type, which says what the reward is for.
        EXPECT_EQ(ads().type(), "early");
        ads().showInterstitial();
        EXPECT_FALSE(shows("standin_interstitial")) << "one full-screen ad at a time";
        // Stops one frame short of the full length, the latest moment at which closing still pays
        // nothing.
        step(AdsStandIn::kVideoFrames - 1);
        tap("standin_video.btn_close");
        EXPECT_EQ(*paid, 0);

        waitForAds();
        ads().showPendingRewardedVideo("watched");
        // Records how many rewards were paid when the stage woke. On Android the payment has to
        // come before ACTIVATE, so 1 is expected there and 0 on iOS.
        int paidAtReturn = 0;  // the gold button on Android counts on this order
        engine::Owner watcher;
        watcher.listen(engine::stage(), Event::ACTIVATE, [&] { paidAtReturn = *paid; });
        stepUntil([] { return !shows("standin_video"); });
        waitForAds();
        // Two videos opened, so the request made during the first one did not count.
        EXPECT_EQ(*opened, 2);
        EXPECT_EQ(*paid, 1);
        EXPECT_EQ(paidAtReturn, model == Model::android ? 1 : 0);
        EXPECT_TRUE(engine::stage().isActive());
    }
}

TEST_F(AdsTest, AFailedLoadIsTriedAgainAfterHalfAMinute) {
    game.emplace(options, date);
    // Set before the first frame is stepped, so that the first loads already fail.
    service().noFill = true;
    const auto failures = count(ADMobUtil::dispatcher(), Event::CLOSE);
    // Waits for two failures, as a video and an interstitial are both being loaded.
    stepUntil([&] { return *failures >= 2; });
    service().noFill = false;

    // Half a minute is 1800 frames at sixty a second. Nothing may be ready by then, and 40 more
    // frames must be enough for the new loads.
    step(30 * 60);
    EXPECT_FALSE(ads().isRewardedVideoReady() || ads().isInterstitialReady());
    step(40);
    EXPECT_TRUE(ads().isRewardedVideoReady() && ads().isInterstitialReady());
}

TEST_F(AdsTest, AnInterstitialAskedForTooSoonShowsWhenItArrives) {
    launch();
    waitForAds();
    waitFor("standin_banner");  // its arrival would use up the interstitial's one chance
    bool dismissed = false;
    ads().showPendingInterstitial([&] { dismissed = true; });
    // The callback waits for the ad to be closed, not just shown, which back() then does.
    EXPECT_FALSE(dismissed);
    back();
    EXPECT_TRUE(dismissed);

    // The ad just shown is used up, so this request finds none ready. It has to be remembered
    // until the next one loads.
    ads().showInterstitial();
    EXPECT_FALSE(shows("standin_interstitial"));
    waitFor("standin_interstitial");
}

TEST_F(AdsTest, TheGameGoesOnWhenTheServiceThrows) {
    launchOn(Model::ios);
    ads().showBanner();
    waitFor("standin_banner");
    const auto asked = count(ADMobUtil::dispatcher(), Event::INIT);
    // From here the service's calls throw. The game must carry on, and a refused video must not
    // send INIT.
    service().refusing = true;
    ads().hideBanner();
    ads().rewardVideo("refused");
    EXPECT_EQ(*asked, 0);

    service().refusing = false;
    // The banner was still showing after the refused call, so hiding it has to work when asked
    // again.
    ads().hideBanner();
    EXPECT_FALSE(shows("standin_banner"));
    ads().rewardVideo("loaded first");
    waitFor("standin_video");
    EXPECT_THAT(game->takeLog().calls, Contains("ads load video pub-0000000000000000/0000000006"));
}

TEST_F(AdsTest, OnlyIosKeepsInterstitialsMoreThanAMinuteApart) {
    const auto passesAfter = [](double ms) {
        engine::clock().shiftDate(ms);
        bool passed = false;
        ADTimer::run([&] { passed = true; });
        return passed;
    };
    launchOn(Model::android);
    EXPECT_TRUE(passesAfter(0) && passesAfter(0));

    launchOn(Model::ios);
    // Each shift adds to the one before. Exactly a minute is too soon, and 1 ms more passes. After
    // the date goes back a day, the wait starts again from the new date, so the player waits a
    // minute and not a day.
    const std::pair<double, bool> steps[] = {{0, true},      {kMinute, false}, {1, true},
                                             {-kDay, false}, {kMinute, false}, {1, true}};
    for (const auto& [ms, passes] : steps) EXPECT_EQ(passesAfter(ms), passes) << ms;
}

TEST_F(AdsTest, DoubleGoldAddsUpToItsCapAndEndsByTheDeviceClock) {
    constexpr int kFive = 5 * 60 * 1000;
    launch();
    const auto changes = count(AD2xManager::dispatcher(), AD2xManager::EVENT_CHANGE);
    AD2xManager::addTime(kFive);
    EXPECT_TRUE(AD2xManager::isEnable());
    AD2xManager::addTime(kFive);
    EXPECT_EQ(AD2xManager::getRemainingTime(), 2 * kFive);
    // 10 minutes left plus 30 would make 40, but the total stops at 35.
    AD2xManager::addTime(6 * kFive);
    EXPECT_EQ(AD2xManager::getRemainingTime(), 7 * kFive);

    // Setting the date back a day must not lengthen the bonus. The tolerance leaves room for the
    // second or so that is stepped.
    game->away(-kDay);
    step(61);
    EXPECT_NEAR(AD2xManager::getRemainingTime(), 7 * kFive, 1100);
    game->away(40 * kMinute);
    step(180);
    EXPECT_FALSE(AD2xManager::isEnable());
    // Three additions and the end make four changes.
    EXPECT_EQ(*changes, 4);

    AD2xManager::addTime(kFive);
    // Counts from now and not from the old end, which has already passed.
    EXPECT_EQ(AD2xManager::getRemainingTime(), kFive);
}

TEST_F(AdsTest, DoubleGoldSurvivesARestartAndDoesNotComeBackWeeksLater) {
    launch();
    AD2xManager::addTime(10 * 60 * 1000);
    const double bought = engine::clock().date();

    game.emplace(options, bought + 4 * kMinute);
    EXPECT_EQ(AD2xManager::getRemainingTime(), 6 * kMinute);
    // The remaining time is known at once, 10 - 4 = 6 minutes, but the bonus takes effect only
    // after about a second of frames.
    EXPECT_FALSE(AD2xManager::isEnable());
    step(61);
    EXPECT_TRUE(AD2xManager::isEnable());

    // Thirty days are 2,592,000,000 ms, more than a signed 32-bit number holds. Cut to 32 bits,
    // the negative remainder would wrap to a positive one and bring the bonus back.
    game.emplace(options, bought + 30 * kDay);
    EXPECT_LT(AD2xManager::getRemainingTime(), 0);
}

}  // namespace
}  // namespace mobile
