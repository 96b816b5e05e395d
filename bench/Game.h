#pragma once

#include <memory>
#include <optional>

#include "drive/Driver.h"
#include "drive/TempFolder.h"
#include "engine/render/Renderer.h"
#include "host/Window.h"

namespace bench {

/// Writes the save of a player who is through the tutorial.
void saveVeteran(const std::filesystem::path& folder);

/// The whole game in a real window, on a virtual clock. It starts on the home screen.
class Game {
public:
    Game();

    drive::Driver* operator->() { return &*driver_; }
    drive::Driver& driver() { return *driver_; }
    engine::Renderer& renderer() { return *renderer_; }

    /// Returns when the GPU is done.
    void draw();
    /// Does all that the game would do in its idle time.
    void idle();
    /// Up to the frame in which the pet begins to take input.
    void startRun();

private:
    drive::TempFolder folder_;
    host::Window window_{app::Size{}};
    std::shared_ptr<engine::Renderer> renderer_ = app::App::makeRenderer();
    std::optional<drive::Driver> driver_;
};

}  // namespace bench
