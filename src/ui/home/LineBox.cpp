#include "ui/home/LineBox.h"

#include "engine/display/InputEvent.h"
#include "mobile/FlurryManager.h"
#include "mobile/LocalNotificationManager.h"
#include "progress/GoldManager.h"
#include "ui/fx/PayOut.h"
#include "ui/home/ViewGoal.h"
#include "ui/popup/PopMysteryBox.h"

namespace ui {
namespace {

constexpr int kGems = 10;

void claim(engine::Event& tap) {
    auto& purse = progress::GoldManager::getInstance();
    if (purse.coin_exp() < PopMysteryBox::PAY) return;

    purse.setCoinExp(0);
    ViewGoal::prev_exp() = 0;
    PopMysteryBox::restartCoolDown();
    mobile::LocalNotificationManager::alwaysPrize();
    PayOut::play({.currency = Currency::gem, .amount = kGems, .cashreg = true});
    mobile::FlurryManager::action("prize-point");

    // Otherwise the bar would still be full when the cool-down ends. The panel turns to its
    // countdown at once, and must not take this tap for a yes to reminders.
    tap.stopPropagation();
    if (auto* goal = ViewGoal::getInstance()) goal->update();
}

}  // namespace

void LineBox::setUp() {
    listen(*this, engine::PointerEvent::CLICK, claim);
}

}  // namespace ui
