/*
 * Runs timers and tweens against a time that moves only through advance, so advance comes before
 * runTimers and runTweens in a step. Timers are sorted by the tick at which they are due; each
 * tween remembers the tick it last saw.
 */
#include "engine/time/Scheduler.h"

#include <algorithm>

namespace engine {

class Scheduler::Timer final : public Link {
public:
    Timer(Owner& owner, Ticks repeatEvery, std::function<void()> callback)
        : Link(Kind::timer, owner), period(repeatEvery), callback_(std::move(callback)) {}

    void fire() {
        if (!active()) return;
        const Call call(*this);
        // A one-shot ends before its callback runs, so runTimers does not put it back.
        if (period == 0) cancel();
        callback_();
    }

    const Ticks period;

private:
    void dropCallback() override { callback_ = nullptr; }

    std::function<void()> callback_;
};

std::shared_ptr<Link> Scheduler::addTimer(Owner& owner, double ms, bool repeats,
                                          std::function<void()> callback) {
    // At least one tick, since a period of 0 marks a one-shot.
    const Ticks delay = std::max<Ticks>(toTicks(ms), 1);
    auto timer = std::make_shared<Timer>(owner, repeats ? delay : 0, std::move(callback));
    timers_.emplace(now_ + delay, timer);
    return timer;
}

void Scheduler::addTween(std::shared_ptr<RunningTween> tween) {
    tweens_.push_back({std::move(tween), now_});
}

void Scheduler::advance(Ticks ticks) {
    now_ += ticks;
}

void Scheduler::runTimers() {
    while (!timers_.empty() && timers_.begin()->first <= now_) {
        auto entry = timers_.extract(timers_.begin());
        entry.mapped()->fire();
        if (entry.mapped()->active()) {
            // Counted from the due tick, not from now_, so lateness does not add up. With a period
            // of 600 and now_ at 1900, a timer due at 600 fires at 600, 1200 and 1800 in one call.
            entry.key() += entry.mapped()->period;
            timers_.insert(std::move(entry));
        }
    }
}

void Scheduler::runTweens() {
    // By index: a callback may start more tweens, which wait for the next step.
    for (std::size_t i = 0; i < tweens_.size(); ++i) {  // NOLINT(modernize-loop-convert)
        // A tween added during this loop has seenAt equal to now_, so zero ticks have passed and
        // it is skipped.
        const Ticks passed = now_ - std::exchange(tweens_[i].seenAt, now_);
        if (passed > 0) tweens_[i].tween->advance(passed, 1);
    }
    std::erase_if(tweens_, [](const TweenEntry& entry) { return !entry.tween->active(); });
}

}  // namespace engine
