/*
 * Refreshes a can's display once a second and supplies the parts for it: state, waiting time, gem
 * price and premium look, read from CanManager by index or from data.
 */
#include "ui/widget/CanView.h"

#include "engine/display/TextField.h"
#include "framework/TimeSync.h"
#include "progress/CanManager.h"
#include "ui/fx/FxCan.h"
#include "ui/widget/Countdown.h"

namespace ui {

using engine::TextField;
using progress::CanManager;

void CanView::setUp() {
    every(kSecondMs, [this] { refresh(); });
}

std::string_view CanView::state() const {
    return CanManager::getInstance().getState(index);
}

int CanView::price() const {
    const double end = data ? data->time.value_or(0) : 0;
    // The difference is in milliseconds, so 90000 left asks for the price of 90 seconds. Without
    // data or a time in it, end counts as 0.
    return CanManager::getInstance().getNeedGem((end - framework::TimeSync::getTime()) / kSecondMs);
}

void CanView::showWait() {
    const double wait = CanManager::getInstance().getNeedTime(index) / kSecondMs;
    child<TextField>("tf_time").setText(countdownText(wait));
}

void CanView::showPrice() {
    child<TextField>("tf_pay").setText(std::to_string(price()));
}

void CanView::showPremium() {
    auto* can = find<engine::Sprite>("can");
    // Only a premium can changes the frame; otherwise the clip is left as it stands.
    if (can && data && data->premium) can->child<Clip>("mc").gotoAndStop(FxCan::kPremiumFrame);
}

}  // namespace ui
