#include "drive/HeadlessScreen.h"

#include <SDL_hints.h>

#include "app/App.h"
#include "engine/render/GlWindow.h"
#include "engine/render/Renderer.h"

namespace drive {
namespace {

// One context serves every app of the process, and is never closed: unloading the GL driver makes
// its own caches look like leaks.
void openContext() {
    static const engine::GlWindow* const window = [] {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        return new engine::GlWindow("burrowhen-drive", 64, 64);
    }();
    static_cast<void>(window->handle());
}

}  // namespace

engine::Renderer& HeadlessScreen::renderer() {
    if (!renderer_) {
        openContext();
        renderer_ = app::App::makeRenderer();
    }
    return *renderer_;
}

engine::Bitmap HeadlessScreen::capture(const engine::DisplayObject& object,
                                       const engine::Rect& area, int width, int height) {
    return renderer().capture(object, area, width, height);
}

}  // namespace drive
