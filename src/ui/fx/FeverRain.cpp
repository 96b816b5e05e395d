/*
 * Drops a chick from above the stage, faster each frame, until it is pressed or passes the bottom.
 * create() only sounds the cheep and sets the timer; drop() places the chick and hooks up its
 * events once it has a parent. Either fall() or collect() then takes it off.
 */
#include "ui/fx/FeverRain.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/display/InputEvent.h"
#include "engine/symbol/Library.h"
#include "framework/Framework.h"
#include "framework/GameSound.h"
#include "progress/GoldManager.h"
#include "ui/fx/PayOut.h"
#include "ui/fx/TwBase.h"
#include "ui/popup/Popup.h"
#include "ui/widget/CircleButton.h"
#include "ui/widget/TouchButton.h"

namespace ui {
namespace {

using framework::Framework;
using framework::StageData;

constexpr double kDelayMs = 500;
constexpr double kStartY = -80;
constexpr double kEndY = StageData::fullHeight + 100;
constexpr double kGravity = 0.5;
constexpr int kGold = 5;

double eitherWay() {
    return engine::random() < 0.5 ? 1 : -1;
}

// The dialog's own: a button of the home screen under a chick is still the chick's.
bool isPopupButton(const engine::DisplayObject& hit) {
    // The hit may be a label inside the button, and the popup lies at or above the button, so the
    // climb remembers having passed one.
    bool button = false;
    for (const engine::DisplayObject* part = &hit; part; part = part->parent()) {
        button = button || dynamic_cast<const TouchButton*>(part) ||
                 dynamic_cast<const CircleButton*>(part);
        if (button && isPopup(*part)) return true;
    }
    return false;
}

}  // namespace

std::shared_ptr<FeverRain> FeverRain::create() {
    auto chick = engine::instantiate<FeverRain>("Res_fever_rain");
    Framework::sound().key();
    // The callback's shared pointer keeps the chick alive while it has no parent. The screen is
    // checked after the delay, since it may have changed meanwhile.
    engine::appOwner().after(kDelayMs, [chick] {
        if (onHomeScreen()) Framework::root().addChild(chick)->drop();
    });
    return chick;
}

void FeverRain::drop() {
    goesWithTheHomeScreen(*this);
    listen(*this, engine::PointerEvent::MOUSE_DOWN, [this] { collect(); });
    listen(*this, engine::Event::ENTER_FRAME, [this] { fall(); });
    // Keeps x half a width from either edge: a chick 40 wide on a stage of 400 gets 20 to 380.
    x = engine::random() * (StageData::stageWidth - width()) + width() / 2;
    y = kStartY;
    scaleX = eitherWay();
    scaleY = eitherWay();
}

// It falls in front of any dialog that opened before it, but a tap on that dialog's button is meant
// for the button.
const engine::DisplayObject* FeverRain::contentAt(engine::Point local, bool forTouch) const {
    const auto* hit = Clip::contentAt(local, forTouch);
    // Siblings are tested in the parent's space, hence the matrix. Hit tests that aren't for touch
    // still find the chick.
    if (hit && forTouch && overPopupButton(matrix().apply(local))) return nullptr;
    return hit;
}

bool FeverRain::overPopupButton(engine::Point at) const {
    const auto* holder = parent();
    if (!holder) return false;
    const auto& siblings = holder->children();
    auto below = std::ranges::find(siblings, this, &std::shared_ptr<DisplayObject>::get);
    while (below != siblings.begin()) {
        // Going down from the chick, the first sibling hit decides, even if it is no button: it
        // covers whatever lies beneath.
        if (const auto* hit = (*--below)->objectAt(at, true)) return isPopupButton(*hit);
    }
    return false;
}

void FeverRain::fall() {
    // Speed grows before the move, so the first steps are 4.5 and 5 points.
    dy += kGravity;
    y += dy;
    if (y > kEndY) removeFromParent();
}

void FeverRain::collect() {
    removeFromParent();
    const auto from = scatter(position());
    TwCoin::create(from.x, from.y)->setScale(TwBase::kLargeScale);
    progress::GoldManager::getInstance().addGold(kGold);
    Framework::sound().chick();
}

}  // namespace ui
