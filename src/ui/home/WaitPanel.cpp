/*
 * Redraws a subclass's panel every second, and turns a tap anywhere on it into a press of its
 * reminder button while that button shows.
 */
#include "ui/home/WaitPanel.h"

#include "engine/display/InputEvent.h"
#include "framework/TimeSync.h"
#include "ui/widget/Countdown.h"
#include "ui/widget/ViewTimer.h"

namespace ui {

void WaitPanel::setUp() {
    TouchButton::setUp();
    every(kSecondMs, [this] { update(); });
    listen(*this, engine::PointerEvent::CLICK, [this](engine::Event& tap) {
        auto* btn_notifi = find("btn_notifi");
        if (!btn_notifi || !btn_notifi->visible) return;
        tap.stopPropagation();
        btn_notifi->click();
    });
    // Fills the panel in at once, without waiting for the timer.
    update();
}

void WaitPanel::countDown(double ms) {
    child<ViewTimer>("timer").setTargteTime(framework::TimeSync::getTime() + ms);
}

}  // namespace ui
