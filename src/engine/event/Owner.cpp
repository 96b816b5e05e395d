/*
 * Makes listeners, timers and tweens for an owner and keeps a strong reference to each, so that
 * ending a life can cancel them. Each one is registered with its dispatcher or the scheduler, then
 * tied to the owner; the caller gets only a handle, which does not keep the link alive.
 */
#include "engine/event/Owner.h"

#include "engine/core/AppState.h"
#include "engine/event/EventDispatcher.h"
#include "engine/time/Scheduler.h"

namespace engine {

Owner::~Owner() {
    endLife();
}

Handle Owner::listen(EventDispatcher& source, EventType type, Handler handler,
                     ListenOptions options) {
    const auto listener = std::make_shared<Listener>(*this, type, std::move(handler), options);
    source.add(listener);
    tie(listener);
    return Handle(listener);
}

Handle Owner::listenOnce(EventDispatcher& source, EventType type, Handler handler) {
    return listen(source, type, std::move(handler), {.once = true});
}

Handle Owner::after(double ms, std::function<void()> callback) {
    const auto timer = shared<Scheduler>().addTimer(*this, ms, false, std::move(callback));
    tie(timer);
    return Handle(timer);
}

Handle Owner::every(double ms, std::function<void()> callback) {
    const auto timer = shared<Scheduler>().addTimer(*this, ms, true, std::move(callback));
    tie(timer);
    return Handle(timer);
}

Tween Owner::tween(const Motion& motion, std::function<void(double)> apply) {
    const auto running = std::make_shared<RunningTween>(*this, motion, std::move(apply));
    shared<Scheduler>().addTween(running);
    tie(running);
    // Tied first, so that an `apply` that ends this owner's life cancels this tween too.
    running->advance(0, 0);
    return Tween(running);
}

void Owner::endLife() {
    // The list is taken out before the loop, so a link tied while callbacks are dropped joins the
    // next life and cannot disturb the walk.
    for (const auto& link : beginNextLife()) link->cancel();
}

Owner::Links Owner::beginNextLife() {
    ++life_;
    return std::exchange(links_, {});
}

void Owner::tie(std::shared_ptr<Link> link) {
    // Ended links are swept out only when the vector is full, just before it would grow.
    if (links_.size() == links_.capacity()) {
        std::erase_if(links_, [](const auto& old) { return !old->active(); });
    }
    links_.push_back(std::move(link));
}

Owner& appOwner() {
    return shared<Owner>();
}

}  // namespace engine
