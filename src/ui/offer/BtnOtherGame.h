#pragma once

#include "engine/display/InputEvent.h"
#include "framework/Settings.h"
#include "mobile/OpenLink.h"
#include "ui/widget/TouchButton.h"

namespace ui {

/// Opens the maker's web site as soon as it is pressed.
class BtnOtherGame : public TouchButton {
protected:
    void setUp() override {
        TouchButton::setUp();
        listen(*this, engine::PointerEvent::MOUSE_DOWN,
               [] { mobile::openLink(framework::settings().links.site); });
    }
};

}  // namespace ui
