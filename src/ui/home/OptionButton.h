/*
 * Opens the options popup on a tap, and decides once, at set-up, whether the tutorial keeps the
 * button hidden.
 */
#pragma once

#include "engine/display/InputEvent.h"
#include "ui/home/Tutorial.h"
#include "ui/popup/PopOption.h"
#include "ui/widget/TouchButton.h"

namespace ui {

class OptionButton : public TouchButton {
protected:
    void setUp() override {
        TouchButton::setUp();
        visible = !inTutorial();
        listen(*this, engine::PointerEvent::CLICK, [] { PopOption::create(); });
    }
};

}  // namespace ui
