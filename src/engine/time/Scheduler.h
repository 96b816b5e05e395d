#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/time/Tween.h"

namespace engine {

/// Runs timers and tweens, which are started through Owner. Its time stands still while the app
/// is in the background.
class Scheduler {
public:
    std::shared_ptr<Link> addTimer(Owner& owner, double ms, bool repeats,
                                   std::function<void()> callback);
    void addTween(std::shared_ptr<RunningTween> tween);

    void advance(Ticks ticks);
    /// Fires what is due, earliest first; a repeating timer catches up on every tick it missed.
    void runTimers();
    void runTweens();

private:
    class Timer;
    struct TweenEntry {
        std::shared_ptr<RunningTween> tween;
        Ticks seenAt;
    };

    Ticks now_ = 0;
    std::multimap<Ticks, std::shared_ptr<Timer>> timers_;
    std::vector<TweenEntry> tweens_;
};

}  // namespace engine
