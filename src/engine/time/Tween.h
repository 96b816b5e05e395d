#pragma once

#include <functional>

#include "engine/event/Link.h"
#include "engine/time/Clock.h"
#include "engine/time/Easing.h"

namespace engine {

/// Time moves on over a stall; frames count only the steps that ran.
struct Duration {
    Ticks length = 0;
    bool byFrames = false;
};

inline Duration seconds(double count) {
    return {toTicks(count * 1000), false};
}
constexpr Duration frames(int count) {
    return {count * kTicksPerFrame, true};
}

struct Motion {
    double from = 0;
    double to = 0;
    Duration duration;
    Easing easing = ease::linear;
};

class RunningTween final : public Link {
public:
    RunningTween(Owner& owner, const Motion& motion, std::function<void(double)> apply);
    void advance(Ticks time, int frameCount);

private:
    friend class Tween;
    void dropCallback() override;

    Motion motion_;
    Ticks elapsed_ = 0;
    bool yoyo_ = false;
    std::function<void(double)> apply_;
    std::function<void()> finish_;
};

class Tween : public Handle {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<RunningTween>& running) : Handle(running) {}

    /// Runs after the last value was applied; not when the tween is cancelled.
    Tween then(std::function<void()> finish) const;
    /// Goes back and forth until cancelled.
    Tween yoyo() const;
};

}  // namespace engine
