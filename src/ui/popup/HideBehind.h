#pragma once

#include "engine/display/DisplayObject.h"

namespace ui {

/// Hides `screen` until `popup` leaves the stage.
inline void hideBehind(engine::DisplayObject& screen, engine::DisplayObject& popup) {
    screen.visible = false;
    screen.listenOnce(popup, engine::Event::REMOVED_FROM_STAGE,
                      [&screen] { screen.visible = true; });
}

}  // namespace ui
