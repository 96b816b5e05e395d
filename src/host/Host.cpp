/*
 * Runs the main loop: drain the SDL events, let the pacer turn the time since the last lap into
 * fixed steps, run them, draw, and idle until the next step is due. Without focus the loop blocks
 * on events and takes no steps. lap_ is the shared time mark: reading a lap restarts it, so no
 * stretch of time is counted twice.
 */
#include "host/Host.h"

#include <SDL.h>

#include <thread>

#include "engine/display/Stage.h"
#include "engine/render/Renderer.h"
#include "host/InputRouter.h"

namespace host {
namespace {

using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr std::chrono::milliseconds kWarmUpMargin{3};  // its last piece of work runs over
constexpr std::chrono::milliseconds kLeastWarmUp{1};

// Wall-clock time for the app. The pacing uses the steady clock, which setting the device's time
// does not move.
double deviceDate() {
    return Milliseconds(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

Host::Host(const app::Options& options)
    : window_(options.size),
      renderer_(app::App::makeRenderer()),
      app_(options, {.clock = engine::Clock(deviceDate), .screen = renderer_, .live = true}) {}

void Host::run() {
    window_.show();
    draw();
    // Discards the time before the loop: lap_ starts at the clock's epoch, so the first lap would
    // otherwise be huge.
    lapMs();
    while (!closed_ && !app_.wantsToQuit()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) handle(event);
        if (!focused_) {
            waitInBackground();
            continue;
        }

        // After a 100 ms stall six steps are due: four run and two, about 33 ms, are skipped.
        const auto [steps, skippedMs] = pacer_.advance(lapMs());
        app_.skip(skippedMs);
        for (int i = 0; i < steps; ++i) app_.step();
        followTextFocus();
        if (steps > 0) draw();
        // Counted from the lap read above, so that time spent on steps and drawing does not
        // lengthen the wait.
        idleUntil(lap_ + std::chrono::duration_cast<Clock::duration>(
                             Milliseconds(pacer_.msUntilNextStep())));
    }
}

void Host::handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        closed_ = true;
    } else if (event.type != SDL_WINDOWEVENT) {
        routeInput(event, window_);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        setFocused(false);
    } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        setFocused(true);
    } else if (!focused_ && event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        draw();
    }
}

void Host::setFocused(bool focused) {
    if (std::exchange(focused_, focused) == focused) return;
    if (focused) {
        // The time away is passed on as skipped, so that the pacer does not try to catch it up.
        app_.skip(lapMs());
        engine::stage().activate();
    } else {
        engine::stage().deactivate();
        // The loop does not draw while unfocused, so the deactivated stage is shown now.
        draw();
    }
}

void Host::waitInBackground() {
    for (SDL_Event event; !focused_ && !closed_ && SDL_WaitEvent(&event) != 0;) handle(event);
}

void Host::draw() {
    const engine::Rect screen = window_.screen();
    auto& stage = engine::stage();
    if (screen.width != stage.stageWidth() || screen.height != stage.stageHeight()) {
        stage.resize(screen.width, screen.height);
    }
    renderer_->drawFrame({screen.x, screen.y});
    window_.present();
}

// The warm-up always gets a little time: with a swap that waits for the display, or on a slow
// machine, none seems to be left.
void Host::idleUntil(Clock::time_point nextStep) {
    renderer_->warmUp(std::max(nextStep - kWarmUpMargin, Clock::now() + kLeastWarmUp));
    std::this_thread::sleep_until(nextStep);
}

double Host::lapMs() {
    const auto now = Clock::now();
    return Milliseconds(now - std::exchange(lap_, now)).count();
}

}  // namespace host
