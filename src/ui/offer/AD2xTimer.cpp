/*
 * Writes the remaining double-gold time into a text field every second and on each change of the
 * span, and hides the clip at zero.
 */
#include "ui/offer/AD2xTimer.h"

#include "engine/display/TextField.h"
#include "mobile/AD2xManager.h"
#include "ui/widget/Countdown.h"

namespace ui {
namespace {

using mobile::AD2xManager;

}  // namespace

void AD2xTimer::setUp() {
    every(kSecondMs, [this] { update(); });
    listen(AD2xManager::dispatcher(), AD2xManager::EVENT_CHANGE, [this] { update(); });
    update();
}

void AD2xTimer::update() {
    const int msLeft = AD2xManager::getRemainingTime();
    visible = msLeft > 0;
    auto* field = find<engine::TextField>("tf_time");
    // The field is optional: without it the clip still shows and hides.
    if (!visible || !field) return;
    // Minutes and seconds only: a span is capped at 35 minutes.
    field->setText(minutesAndSeconds(static_cast<unsigned>(msLeft / kSecondMs)));
}

}  // namespace ui
