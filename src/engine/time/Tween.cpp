/*
 * Moves a number from one value to another and hands each step to a callback. RunningTween holds
 * the state; Tween is a handle whose options take effect only while the tween is active.
 */
#include "engine/time/Tween.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

RunningTween::RunningTween(Owner& owner, const Motion& motion, std::function<void(double)> apply)
    : Link(Kind::tween, owner), motion_(motion), apply_(std::move(apply)) {
    // A length of at least 1 keeps the division in advance away from zero and lets an empty tween
    // end on its first step.
    motion_.duration.length = std::max<Ticks>(motion_.duration.length, 1);
}

void RunningTween::advance(Ticks time, int frameCount) {
    if (!active()) return;
    const Call call(*this);
    const Ticks length = motion_.duration.length;
    elapsed_ += motion_.duration.byFrames ? frameCount * kTicksPerFrame : time;
    if (elapsed_ < length) {
        const double progress = static_cast<double>(elapsed_) / static_cast<double>(length);
        apply_(motion_.from + (motion_.to - motion_.from) * motion_.easing(progress));
        return;
    }

    apply_(motion_.to);
    // The callback may have cancelled this tween, in which case it must neither turn round nor
    // finish.
    if (!active()) return;
    // Overshoot is dropped: at 90 of 100 ticks, a step of 30 applies the end value and starts back
    // from 0, not 20.
    if (yoyo_) {
        std::swap(motion_.from, motion_.to);
        elapsed_ = 0;
        return;
    }
    cancel();
    if (finish_) finish_();
}

void RunningTween::dropCallback() {
    apply_ = nullptr;
    finish_ = nullptr;
}

Tween Tween::then(std::function<void()> finish) const {
    if (active()) static_cast<RunningTween&>(*link()).finish_ = std::move(finish);
    return *this;
}

Tween Tween::yoyo() const {
    if (active()) static_cast<RunningTween&>(*link()).yoyo_ = true;
    return *this;
}

}  // namespace engine
