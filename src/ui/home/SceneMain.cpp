/*
 * Plays back what the last run earned, shows the equipped pet and starts the next run. Gold,
 * chicks and an update of the goal bar queue up on one PayOut, which starts at once or, when there
 * is a new can, after the can has landed. The bonus gold and the new can are swapped for an empty
 * value as they are read, so a second visit does not replay them. The start button goes through
 * the game logic first; goGame() then closes the screen to touches and changes scene half a second
 * later.
 */
#include "ui/home/SceneMain.h"

#include <algorithm>

#include "engine/display/TextField.h"
#include "framework/GameData.h"
#include "framework/GameScene.h"
#include "framework/GameSound.h"
#include "framework/util/Shock.h"
#include "mobile/ADMobUtil.h"
#include "mobile/LocalNotificationManager.h"
#include "mobile/RateManager.h"
#include "progress/BuffManager.h"
#include "progress/DailyManager.h"
#include "progress/InvenManager.h"
#include "run/fx/FxBlockGpu.h"
#include "ui/character/CustomCharacter.h"
#include "ui/fx/FxCan.h"
#include "ui/fx/NotEnough.h"
#include "ui/fx/PayOut.h"
#include "ui/fx/TwBase.h"
#include "ui/home/SlotCan.h"
#include "ui/home/Tutorial.h"
#include "ui/home/ViewBox.h"
#include "ui/home/ViewGoal.h"
#include "ui/offer/ADGoldButton.h"
#include "ui/popup/BackManager.h"
#include "ui/popup/PopCan.h"
#include "ui/popup/PopCoupon.h"
#include "ui/popup/PopInfo.h"

namespace ui {
namespace {

using engine::Event;
using framework::Framework;
using progress::InvenManager;

constexpr engine::Point kTokenSource{400, 400};
constexpr double kRatingDelayMs = 3000;

constexpr double kWalkOff = 208.75;
constexpr double kWalkOffSeconds = 0.3;
// The walk takes 300 ms of these 500, so the pet has come to rest before the scene changes.
constexpr double kRunDelayMs = 500;
constexpr int kDebrisCount = 3;
constexpr int kDebrisKind = 1;  // green, as the start button is
constexpr double kDebrisScale = 1.5;

}  // namespace

void SceneMain::setUp() {
    listen(InvenManager::getInstance().customData, Event::CHANGE, [this] { showPet(); });
    onClick("btn_start", [this] { requestRun(); });
    onClick("btn_info", [] {
        progress::BuffManager::init();
        PopInfo::create();
    });
    listen(*this, Event::REMOVED_FROM_STAGE, [this] {
        // Rewards still playing end with the tab. The flying can is held weakly, since it may have
        // finished long before.
        fm->cutShort();
        if (const auto can = flyingCan_.lock()) can->removeFromParent();
        PopCan::remove();
    });

    for (std::size_t i = 0; i < ar_slot.size(); ++i) {
        ar_slot[i] = &child<SlotCan>("slot" + std::to_string(i));
        ar_slot[i]->init(static_cast<int>(i));
    }
    // Needs the slots filled in above, because a new can hides the slot it flies to.
    playRewards();
    mobile::ADMobUtil::getInstance().showBanner();

    const bool guided = inTutorial();
    child("gift").visible = !guided;
    child("gift_lock").visible = guided;
    if (guided) child("btn_more").visible = false;
    showPet();
    PopCoupon::checkResumed();
    if (guided) return;
    mobile::LocalNotificationManager::initNotification();
    progress::DailyManager::init();
}

void SceneMain::playRewards() {
    fm = PayOut::create();
    queueBonusGold();
    queueExperience();

    // The value -1 means no new can. A record must exist before flyNewCan() is called, as it uses
    // both the record and the slot of that index.
    const int newCan = std::exchange(Framework::data().new_can, -1);
    if (progress::CanManager::getInstance().getData(newCan)) {
        flyNewCan(newCan);
    } else {
        fm->next();
    }
}

void SceneMain::queueBonusGold() {
    const int bonus = std::exchange(Framework::data().get_bonus_gold, 0);
    if (bonus != 0) fm->add({.amount = bonus, .from = kTokenSource});
}

void SceneMain::queueExperience() {
    const int chicks = Framework::data().get_gold();
    // requestRun() sets isNotExp when the box was not filling as the run began; the run's chicks
    // then get neither coins nor a goal update here.
    if (Framework::data().isNotExp || chicks == 0) return;
    // The coins are capped at kMaxTokens however many chicks there were. The bar is not moved coin
    // by coin: the single step queued behind them brings it up to date.
    for (int i = 0; i < std::min(chicks, PayOut::kMaxTokens); ++i) {
        fm->addToken([] {
            auto coin = TwCoin::create(kTokenSource.x, kTokenSource.y, true);
            coin->setScale(TwBase::kLargeScale);
            return coin;
        });
    }
    fm->addStep([] {
        if (auto* goal = ViewGoal::getInstance()) goal->update();
    });
}

// The slot stays hidden until the can arrives, and the queued rewards wait a further kStepMs. The
// queue is started either here or in playRewards(), never by both.
void SceneMain::flyNewCan(int index) {
    SlotCan& slot = *ar_slot[static_cast<std::size_t>(index)];
    slot.visible = false;
    const bool premium = progress::CanManager::getInstance().getData(index)->premium;
    const auto can = FxCan::create(slot.x, slot.y, premium);
    flyingCan_ = can;
    listenOnce(*can, Event::COMPLETE, [this, &slot] {
        slot.visible = true;
        after(PayOut::kStepMs, [this] { fm->next(); });
        // The flag is enabled until the first can is collected, so a player who has yet to open
        // one is not sent to the rating manager. The timer is the app's, and so does not depend on
        // this tab.
        if (Framework::data().isEnable(SlotCan::kFirstCanFlag)) return;
        engine::appOwner().after(kRatingDelayMs,
                                 [] { mobile::RateManager::getInstance().customEvent(); });
    });
}

void SceneMain::showPet() {
    const auto& look = InvenManager::getInstance().customData;
    child<CustomCharacter>("pet").copyLook(look);
    // The look holds the body's number, while the name keys go by index, hence the conversion.
    const int index = InvenManager::noToIndex(look.body(), InvenManager::TYPE_BODY);
    child<engine::TextField>("tf_name").setKey("pet_name_" + std::to_string(index));
}

void SceneMain::requestRun() {
    // Noted before the run because the box can change during it. If the cool-down has five seconds
    // left now, the run's chicks do not count, even though the box is ready by the end.
    Framework::data().isNotExp = ViewBox::getState() != ViewBox::STATE_READY;
    Framework::logic().gameStart([weak = weakOf(*this)] {
        if (const auto self = weak.lock()) self->goGame();
    });
}

void SceneMain::goGame() {
    DisplayObject& btn_start = child("btn_start");
    // A hidden start button marks a run already under way, so a second answer from the game logic
    // does nothing.
    if (!onStage() || !btn_start.visible) return;

    progress::BuffManager::init();
    btn_start.visible = false;
    // A dialog opened in the next half second would stay over the run, the quit question too.
    parent()->touchable = false;
    listen(BackManager::dispatcher(), Event::CANCEL, [] { BackManager::stopBack(); });
    for (const auto* part : {"pet", "pet_shadow", "tf_name"}) {
        DisplayObject& walker = child(part);
        tween(walker, &DisplayObject::x,
              {walker.x, walker.x + kWalkOff, engine::seconds(kWalkOffSeconds)});
    }
    after(kRunDelayMs, [] { Framework::scene().goGame(); });
    ADGoldButton::isPlay() = true;
    mobile::ADMobUtil::getInstance().hideBanner();
    for (int i = 0; i < kDebrisCount; ++i) {
        run::FxBlockGpu::create(btn_start.x, btn_start.y, kDebrisKind, kDebrisScale);
    }
    Framework::sound().jumphit();
    Framework::sound().chick();
}

void SceneMain::showNotEnoughSlot() {
    // Needs set-up to have run: until then the slot pointers are null.
    for (SlotCan* slot : ar_slot) framework::Shock::start(*slot, &DisplayObject::x, kRefusalShake);
    showNotEnough(*this, Lack::slot);
}

}  // namespace ui
