/*
 * Lets a call through on iOS only if more than a minute has passed since the last one let through;
 * elsewhere each call runs. The time is held in a shared object and starts at 0, which lets the
 * first call pass.
 */
#include "mobile/ADTimer.h"

#include "engine/core/AppState.h"
#include "engine/time/Clock.h"
#include "framework/Framework.h"

namespace mobile {
namespace {

struct LastLetThrough {
    double time = 0;
};

}  // namespace

void ADTimer::run(const std::function<void()>& func) {
    if (!framework::Framework::isIOS()) {
        func();
        return;
    }
    double& time = engine::shared<LastLetThrough>().time;
    const double now = engine::clock().date();
    // 20 seconds after the last one, 40 seconds are left and `func` is dropped, not put off. A
    // clock set back makes `left` exceed the delay; the wait then starts afresh, as it could
    // otherwise last far longer than a minute.
    const double left = delay - (now - time);
    if (time == 0 || left < 0) {
        time = now;
        func();
    } else if (left > delay) {
        time = now;  // the clock was set back
    }
}

}  // namespace mobile
