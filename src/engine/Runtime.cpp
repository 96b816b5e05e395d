/*
 * Drives the engine: each step moves time on by one frame, then runs timers, vector frame, tweens
 * and GPU frame in that order, and the overlay last.
 */
#include "engine/Runtime.h"

#include "engine/display/Stage.h"
#include "engine/time/Scheduler.h"

namespace engine {
namespace {

void pass(Ticks ticks) {
    clock().advance(ticks);
    // The clock moves even while the app is inactive, so dates pass although timers stand still.
    if (stage().isActive()) shared<Scheduler>().advance(ticks);
}

}  // namespace

Runtime::~Runtime() {
    Link::cancelAll();
}

void Runtime::step() {
    pass(kTicksPerFrame);
    if (stage().isActive()) {
        shared<Scheduler>().runTimers();
        stage().playVectorFrame();
        shared<Scheduler>().runTweens();
        stage().playGpuFrame();
    }
    // Outside the check, so a sheet that deactivated the app still gets its frames.
    stage().playOverlayFrame();
}

void Runtime::skip(double ms) {
    // Only moves time; timers that come due wait for the next active step.
    pass(toTicks(ms));
}

}  // namespace engine
