/*
 * Shows what one can holds in a popup that is open at most once. create() closes the previous one
 * and puts the new one on the stage; the caller then passes the slot and its record to init(),
 * which fills the texts and lets refresh() pick the frame. confirm() checks the gems but takes
 * none, and only sends COMPLETE for a listener to act on. The delete button plays a video whose
 * reward removes the can.
 */
#include "ui/popup/PopCan.h"

#include "engine/display/InputEvent.h"
#include "engine/display/TextField.h"
#include "framework/GameSound.h"
#include "mobile/ADMobUtil.h"
#include "mobile/FlurryManager.h"
#include "progress/CanManager.h"
#include "progress/GoldManager.h"
#include "ui/fx/NotEnough.h"
#include "ui/popup/Popup.h"
#include "ui/widget/OnStage.h"

namespace ui {
namespace {

using engine::Event;
using engine::PointerEvent;
using engine::TextField;
using framework::Framework;
using mobile::ADMobUtil;
using progress::CanManager;

constexpr double kFirstSlotX = 80;
constexpr double kSlotPitch = 160;
constexpr double kEntranceScale = 0.6;
constexpr double kEntranceSeconds = 0.25;
constexpr double kShake = 10;
constexpr std::string_view kDeleteReward = "delete";

}  // namespace

std::shared_ptr<PopCan> PopCan::create() {
    remove();
    auto popup = showPopup<PopCan>("Res_popCan");
    OnStage<PopCan>::set(*popup);
    Framework::sound().die();
    return popup;
}

void PopCan::remove() {
    if (auto* popup = OnStage<PopCan>::get()) popup->removeFromParent();
}

void PopCan::setUp() {
    CanView::setUp();
    // Its frames stand for the can's states, so its entrance cannot be on its timeline.
    tween({kEntranceScale, 1, engine::seconds(kEntranceSeconds), engine::ease::backOut},
          [&card = child("card")](double scale) { card.setScale(scale); });
    onClick("btn_ok", [this] { confirm(); });
    onClick("btn_delete", [this] { offerVideo(); });
    listen(*this, PointerEvent::CLICK, [this](Event& tap) {
        if (!child("hit").hitTestPoint(tap.as<PointerEvent>().position)) removeFromParent();
    });
    listen(ADMobUtil::dispatcher(), Event::COMPLETE, [this] {
        // The rewards of other offers' videos send COMPLETE here too, and must not delete the can.
        if (ADMobUtil::getInstance().type() != kDeleteReward) return;
        CanManager::getInstance().remove(index);
        removeFromParent();
    });
}

void PopCan::init(int slot, const framework::CanRecord& record) {
    index = slot;
    data = record;
    // Moves the pointer under the tapped slot: slot 0 is at 80 and slot 2 at 80 + 2 * 160 = 400.
    child("point").x = kFirstSlotX + slot * kSlotPitch;
    showPremium();
    child<TextField>("tf_gold").setText(std::to_string(record.rewardGold()));
    child<TextField>("tf_gem").setText(std::to_string(record.gem));
    refresh();
    // Decided once, on opening; offerVideo() asks again, as the video may be gone by the time of
    // the click.
    child("btn_delete").visible = ADMobUtil::getInstance().isRewardedVideoReady();
}

void PopCan::refresh() {
    const std::string_view now = state();
    if (now == CanManager::STATE_EXIST) {
        gotoAndStop(now);
        showWait();
    } else if (now == CanManager::STATE_PROGRESS) {
        gotoAndStop(now);
        showPrice();
    } else if (now == CanManager::STATE_COMPLETE) {
        // The can finished while the popup was open, so there is nothing left to confirm.
        removeFromParent();
    }
}

void PopCan::confirm() {
    const std::string_view now = state();
    if (now == CanManager::STATE_EXIST) Framework::sound().grow();
    // Gems are asked for only in the progress state. With 3 gems and a price of 5 the lack is
    // shown and the popup stays open without sending COMPLETE; with exactly 5 the player can go
    // on.
    if (now == CanManager::STATE_PROGRESS && progress::GoldManager::getInstance().gem() < price()) {
        showNotEnough(*this, Lack::gem, child("btn_ok"), kShake);
        return;
    }
    // Sent before the removal, so the listener acts while the popup is still on the stage.
    dispatchEvent(Event::COMPLETE);
    removeFromParent();
}

void PopCan::offerVideo() {
    if (!ADMobUtil::getInstance().isRewardedVideoReady()) return;
    mobile::FlurryManager::action("AdColony-delete");
    ADMobUtil::getInstance().showPendingRewardedVideo(kDeleteReward);
}

}  // namespace ui
