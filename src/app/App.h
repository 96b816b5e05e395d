#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include "app/Options.h"
#include "engine/Runtime.h"
#include "engine/core/Trace.h"
#include "engine/display/Screen.h"
#include "engine/time/Clock.h"

namespace engine {
class Renderer;
}

namespace app {

/// What the program around the app gives it.
struct Surroundings {
    engine::Clock clock;
    std::shared_ptr<engine::Screen> screen;
    /// A real phone or window, as against a tool: sound is heard and links open.
    bool live = false;
    engine::Trace trace;
};

/// One life of the game, from launch to quitting. One can exist at a time.
class App {
public:
    /// Throws when the data folder, the settings or an asset is unusable; so may the first steps.
    App(const Options& options, const Surroundings& surroundings);
    /// Settles what is owed and saves.
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// The read-only files: beside the program in a build, else where the game is installed.
    static std::filesystem::path findAssets();
    /// A renderer for the game's stage; needs a GL context.
    static std::shared_ptr<engine::Renderer> makeRenderer();

    void step() { runtime_.step(); }
    void skip(double ms) { runtime_.skip(ms); }
    /// The player has chosen to leave.
    bool wantsToQuit() const { return wantsToQuit_; }

private:
    engine::Runtime runtime_;
    bool wantsToQuit_ = false;
};

}  // namespace app
