#pragma once

#include <optional>

#include "app/Options.h"
#include "engine/core/Geometry.h"
#include "engine/render/GlWindow.h"

namespace host {

/// The desktop window that plays the phone's screen.
class Window {
public:
    /// With no size: the game's own shape, as large as the display allows.
    explicit Window(std::optional<app::Size> size);

    void show();
    void present();

    /// The part of the window that the game fills, in pixels. A window of a shape that no phone
    /// has gets bars at its sides instead of a distorted game.
    engine::Rect screen() const;
    /// From a position in the window's own units to pixels of screen().
    engine::Point toScreen(engine::Point inWindow) const;
    engine::Point size() const;

private:
    engine::Point pixels() const;

    engine::GlWindow gl_;
};

}  // namespace host
