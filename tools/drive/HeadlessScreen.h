#pragma once

#include <memory>

#include "engine/display/Screen.h"

namespace engine {
class Renderer;
}

namespace drive {

/// A screen that needs no display, and no GL context until something is really drawn.
class HeadlessScreen final : public engine::Screen {
public:
    engine::Renderer& renderer();
    engine::Bitmap capture(const engine::DisplayObject& object, const engine::Rect& area, int width,
                           int height) override;

private:
    std::shared_ptr<engine::Renderer> renderer_;
};

}  // namespace drive
