#include "ui/widget/ViewTimer.h"

#include "engine/display/TextField.h"
#include "framework/TimeSync.h"
#include "ui/widget/Countdown.h"

namespace ui {

void ViewTimer::setUp() {
    every(kSecondMs, [this] { redraw(); });
}

void ViewTimer::setTargteTime(double time) {
    targetTime = time;
    redraw();
}

void ViewTimer::redraw() {
    const double left = targetTime ? (*targetTime - framework::TimeSync::getTime()) / kSecondMs : 0;
    visible = left > 0;
    auto* tf_time = find<engine::TextField>("tf_time");
    // The extra second keeps it from showing 00:00 while there is still time left.
    if (visible && tf_time) tf_time->setText(countdownText(left + 1));
}

}  // namespace ui
