#pragma once

#include <SDL_events.h>

#include <chrono>
#include <memory>

#include "app/App.h"
#include "host/FramePacer.h"
#include "host/Window.h"

namespace host {

/// Runs the app in a window, in real time.
class Host {
public:
    explicit Host(const app::Options& options);
    /// Until the window is closed, the player leaves or the process is asked to end.
    void run();

private:
    using Clock = std::chrono::steady_clock;

    void handle(const SDL_Event& event);
    void setFocused(bool focused);
    void waitInBackground();
    void draw();
    void idleUntil(Clock::time_point nextStep);
    double lapMs();

    Window window_;
    std::shared_ptr<engine::Renderer> renderer_;
    app::App app_;
    FramePacer pacer_;
    Clock::time_point lap_;
    bool focused_ = true;
    bool closed_ = false;
};

}  // namespace host
