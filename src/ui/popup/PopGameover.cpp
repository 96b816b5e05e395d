/*
 * Turns a finished run into saved progress, then shows the result and leaves for home. setUp()
 * stores the score and fills the can before it shows the reward, because showReward() reads what
 * fillCan() left behind. The timeline then passes the score frame and reaches the ready frame,
 * whose INIT reveals the OK button. A rewarded video may double the reward meanwhile. The can slot
 * in index ties the steps together: without one there is no can, no video offer and no pause for
 * it.
 */
#include "ui/popup/PopGameover.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "framework/GameData.h"
#include "framework/GameScene.h"
#include "framework/GameSound.h"
#include "mobile/AD2xManager.h"
#include "mobile/ADMobUtil.h"
#include "mobile/ADTimer.h"
#include "mobile/FlurryManager.h"
#include "mobile/GameCenterID.h"
#include "mobile/GameCenterManager.h"
#include "progress/Buffs.h"
#include "progress/CanManager.h"
#include "progress/GoalEvents.h"
#include "progress/GoldManager.h"
#include "progress/InvenManager.h"
#include "run/RunState.h"
#include "ui/character/CustomCharacter.h"
#include "ui/fx/FxCan.h"
#include "ui/offer/LineMovie.h"
#include "ui/popup/PopContinue.h"
#include "ui/popup/PopNewScore.h"
#include "ui/widget/OnStage.h"

namespace ui {
namespace {

using engine::Event;
using engine::TextField;
using framework::CanRecord;
using framework::Framework;
using mobile::ADMobUtil;
using mobile::FlurryManager;
using mobile::GameCenterID;
using progress::BonusGold;
using progress::CanManager;
using progress::InvenManager;
using run::tutorialStep;

constexpr int kScoreFrame = 18;
constexpr int kReadyFrame = 96;
constexpr int kCanFrame = 1;  // of the reward panel
constexpr int kNoCanFrame = 2;

constexpr double kAdDelayMs = 1000;
constexpr double kBannerDelayMs = 500;
constexpr double kLeaveDelayMs = 300;

constexpr int kFirstRunStep = 1;  // the tutorial step that the very first run ends on
constexpr int kFirstAdStep = 3;
constexpr int kLastTutorialStep = 4;
constexpr int kLeastTutorialGold = 5;

constexpr std::string_view kContinueAd = "continue";

bool isTutorialRun() {
    return tutorialStep() <= kLastTutorialStep;
}

bool hasEarned() {
    return Framework::data().get_gold() + Framework::data().get_gem() > 0;
}

void showNumber(engine::Sprite& holder, std::string_view field, int number) {
    holder.child<TextField>(field).setText(std::to_string(number));
}

// Saves the current step plus one, so step 4 is stored as 5. A run beyond step 4 is no tutorial
// run and writes nothing.
void advanceTutorial() {
    if (!isTutorialRun()) return;
    FlurryManager::action(fmt::format("game-tutori{}-end", tutorialStep()));
    Framework::data().memoryLoad().tutori = tutorialStep() + 1;
    Framework::data().memorySave();
}

// A rewarded video still due from a continue goes first, and its flag is cleared so that it is
// asked for once. Otherwise an interstitial may come, but not before tutorial step 3.
void showAd() {
    auto& ads = ADMobUtil::getInstance();
    if (ads.isRewardedVideoReady() && PopContinue::isStartAd()) {
        FlurryManager::action("AdColony-Continue");
        PopContinue::isStartAd() = false;
        ads.showPendingRewardedVideo(kContinueAd);
    } else if (tutorialStep() >= kFirstAdStep) {
        mobile::ADTimer::run([] { ADMobUtil::getInstance().showInterstitial(); });
    }
}

}  // namespace

std::shared_ptr<PopGameover> PopGameover::create() {
    return showPopup<PopGameover>("Res_pop_gameover");
}

PopGameover* PopGameover::instance() {
    return OnStage<PopGameover>::get();
}

void PopGameover::setUp() {
    OnStage<PopGameover>::set(*this);
    // The timer belongs to the app and showAd() uses nothing of the popup, so the ad still comes
    // if the popup has gone within the second.
    engine::appOwner().after(kAdDelayMs, showAd);
    saveRun();
    showReward();

    script(kScoreFrame, [this] { onScore(); });
    script(kReadyFrame, [this] {
        stop();
        dispatchEvent(Event::INIT);
    });
    child("btn_ok").visible = false;
    listenOnce(*this, Event::INIT, [this] { child("btn_ok").visible = true; });
    onClick("btn_ok", [this] { goMain(); });
    listen(ADMobUtil::dispatcher(), Event::COMPLETE, [this] { onVideoComplete(); });
    guardBonus();

    // Must follow saveRun() and showReward(), which ask isTutorialRun() about the run just played,
    // while this call stores the next step.
    advanceTutorial();
    if (tutorialStep() > kFirstRunStep && isBest) greetBest();
}

void PopGameover::saveRun() {
    const int score = Framework::data().get_gold();  // as collected: fillCan may raise it
    saveScore(score);
    // Comes before fillCan(), so the score shows the gold as collected: 3 gold in a tutorial run
    // reads 3 here, though the reward panel shows at least 5.
    showScore();
    fillCan();
    progress::GoalEvents::send(progress::GoalEvents::GAME_OVER);
    if (Framework::data().memoryLoad().readyGameCenter) {
        mobile::GameCenterManager::submitScore(Framework::isAndroid()
                                                   ? GameCenterID::LEADERBOARD_AND_BESTSCORE()
                                                   : GameCenterID::LEADERBOARD_IOS_BESTSCORE(),
                                               score);
    }
    const int drill = InvenManager::getInstance().customData.drill();
    FlurryManager::action("gameover", {{"drill", std::to_string(drill)}});
}

void PopGameover::saveScore(int score) {
    auto& save = Framework::data().memoryLoad();
    // The comparison is strict, so equalling the old best is no new best.
    isBest = save.coin_best < score;
    if (isBest) save.coin_best = score;
    ++save.play_count;
    Framework::data().memorySave();
    coin_best = save.coin_best;
}

// The order matters: first the tutorial minimum, then the bonus on that amount, then the doubling
// of both. A tutorial run with 3 gold is raised to 5, takes the bonus for 5, and ends at 10 gold
// with twice that bonus if doubling is enabled.
void PopGameover::fillCan() {
    auto& data = Framework::data();
    if (isTutorialRun()) data.setGetGold(std::max(data.get_gold(), kLeastTutorialGold));
    data.get_bonus_gold = BonusGold::func(data.get_gold());
    if (mobile::AD2xManager::isEnable()) {
        data.setGetGold(data.get_gold() * 2);
        data.get_bonus_gold *= 2;
    }
    // Leaves index at kNoSlot, which the rest of the popup reads as a run without a can. The bonus
    // has already been set by then.
    if (data.isNotReward || !hasEarned()) return;
    const int type = isTutorialRun() ? CanRecord::kTutorial : CanRecord::kOrdinary;
    index = data.new_can = CanManager::getInstance().push(data.get_gold(), data.get_gem(), type);
}

// The home screen pays the bonus, but a player who leaves the app now may never get there. So it
// is lent for the time away, which every ad is too, and the counter still rises at home.
void PopGameover::guardBonus() {
    for (const auto leaving : {Event::DEACTIVATE, Event::EXITING}) {
        // The bonus is read at the moment of leaving, so an increase made by the video is lent
        // too.
        listen(engine::stage(), leaving, [this] { lend(Framework::data().get_bonus_gold); });
    }
    listen(engine::stage(), Event::ACTIVATE, [this] { lend(0); });
    // goMain() removes the popup before it goes home, so the loan is taken back first and the home
    // screen does not pay the bonus on top of it.
    listen(*this, Event::REMOVED_FROM_STAGE, [this] { lend(0); });
}

// Changes the purse only by the difference from the present loan, so repeated events do not add
// up. With 100 gold, lend(20) makes 120 and lend(0) returns to 100. If the purse takes only 5 of
// the 20, lent_ becomes 5 and only 5 are taken back.
void PopGameover::lend(int gold) {
    if (gold == lent_) return;
    auto& purse = progress::GoldManager::getInstance();
    const int own = purse.gold() - lent_;
    purse.addGold(gold - lent_);
    lent_ = purse.gold() - own;  // a full purse takes less
}

void PopGameover::showScore() {
    showNumber(*this, "tf_score", Framework::data().get_gold());
    showNumber(*this, "tf_best", coin_best);
    child<CustomCharacter>("pet").copyLook(InvenManager::getInstance().customData);
}

void PopGameover::showReward() {
    const auto& data = Framework::data();
    auto& reward = child<Clip>("reward");
    // Doubles only the number shown; the gold in the game data stays as it was.
    showNumber(reward, "tf_gold", isPremium ? data.get_gold() * 2 : data.get_gold());
    showNumber(reward, "tf_gem", data.get_gem());
    reward.visible = hasEarned();
    child("no_reward").visible = !hasEarned();
    reward.gotoAndStop(index == kNoSlot ? kNoCanFrame : kCanFrame);
    if (index == kNoSlot || isTutorialRun()) child<LineMovie>("movie").withdraw();

    auto& bonus = child<Clip>("mc_gold");
    bonus.visible = data.get_bonus_gold > 0;
    // The bonus on 100 gold is the percentage itself: if 100 gold earns 20, the label reads +20%.
    bonus.child<TextField>("tf_percent").setText(fmt::format("+{}%", BonusGold::func(100)));
    showNumber(bonus, "tf_gold", data.get_bonus_gold);
}

void PopGameover::greetBest() {
    stop();
    // The timeline stays stopped until the banner sends CLOSE. The app owns this timer, so the
    // popup is held weakly and may be gone when it fires; the applause plays either way.
    engine::appOwner().after(kBannerDelayMs, [weak = weakOf(*this)] {
        Framework::sound().applause();
        if (const auto popup = weak.lock()) popup->showBestBanner();
    });
}

void PopGameover::showBestBanner() {
    const auto banner = addChild(PopNewScore::create(coin_best));
    listenOnce(*banner, Event::CLOSE, [this] { play(); });
}

// The frames between give the player time to notice the video offer, if there is one.
void PopGameover::onScore() {
    const bool videoReady = ADMobUtil::getInstance().isRewardedVideoReady();
    if (index == kNoSlot || !videoReady || tutorialStep() <= kFirstRunStep) gotoAndStop("complete");
}

void PopGameover::onVideoComplete() {
    // The dispatcher reports more than one kind of video, so the type decides: the offer's own
    // video doubles the reward, while a finished continue video readies the offer.
    const auto& type = ADMobUtil::getInstance().type();
    if (type == LineMovie::TYPE_AD) {
        FlurryManager::action("AdColony-Double");
        isPremium = true;
        child<LineMovie>("movie").withdraw();  // a can is doubled once
        child<Clip>("reward").child<FxCan>("can").gotoAndStop(FxCan::kPremiumFrame);
        if (index != kNoSlot) CanManager::getInstance().setPremium(index);
        // Worked out afresh from twice the gold, since the game data still holds the single
        // amount: for 50 gold this is the bonus on 100. It must precede showReward(), which
        // displays it.
        Framework::data().get_bonus_gold = BonusGold::func(Framework::data().get_gold() * 2);
        showReward();
    } else if (type == kContinueAd) {
        child<LineMovie>("movie").initAdColony();
    }
}

void PopGameover::goMain() {
    // Hidden at once, so a second tap during the 300 ms delay cannot start another departure.
    child("btn_ok").visible = false;
    if (index != kNoSlot) child<Clip>("reward").child<FxCan>("can").fxStart();
    after(kLeaveDelayMs, [this] {
        dispatchEvent(Event::COMPLETE);
        removeFromParent();
        Framework::scene().goHome();
    });
}

}  // namespace ui
