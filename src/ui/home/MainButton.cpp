/*
 * Starts each tab as not showing, so the home screen must enable the current one; locking also
 * stops its effect, if present.
 */
#include "ui/home/MainButton.h"

namespace ui {

void MainButton::setUp() {
    TouchButton::setUp();
    enable(false);
}

void MainButton::lock() {
    disable();
    if (auto* padlock = find("padlock")) padlock->visible = true;
    if (auto* fx = find<engine::Clip>("fx")) {
        fx->stop();
        fx->visible = false;
    }
}

}  // namespace ui
