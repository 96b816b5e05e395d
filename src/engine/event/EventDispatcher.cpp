/*
 * Carries an event down from the outermost ancestor to its target and back up, calling the
 * matching listeners at each stop. The path and each stop's listeners are copied before use, so
 * handlers may add, cancel or remove things freely during a dispatch.
 */
#include "engine/event/EventDispatcher.h"

#include <algorithm>

namespace engine {

Listener::Listener(Owner& owner, EventType eventType, Handler handler, ListenOptions listenOptions)
    : Link(Kind::listener, owner),
      type(eventType),
      options(listenOptions),
      handler_(std::move(handler)) {}

void Listener::hear(Event& event) {
    if (!active()) return;
    const Call call(*this);
    // Cancelled before the call, so that the same event sent from within the handler does not run
    // it again.
    if (options.once) cancel();
    handler_(event);
}

EventDispatcher::~EventDispatcher() {
    for (const auto& listener : std::exchange(listeners_, {})) listener->cancel();
}

void EventDispatcher::dispatchEvent(EventType type) {
    if (listeners_.empty()) return;
    Event event(type);
    dispatchEvent(event);
}

void EventDispatcher::dispatchEvent(Event& event) {
    // Keeps this object alive if a handler drops the last other reference. For one not held by a
    // shared_ptr it is just null.
    const auto self = weak_from_this().lock();
    event.target = this;

    std::vector<std::shared_ptr<EventDispatcher>> ancestors;
    if (event.bubbles) {
        for (auto* up = eventParent(); up; up = up->eventParent())
            ancestors.push_back(sharedOf(*up));
    }
    for (auto down = ancestors.rbegin(); down != ancestors.rend(); ++down) {
        (*down)->notify(event, true);
    }
    notify(event, false);
    for (const auto& ancestor : ancestors) ancestor->notify(event, false);
}

void EventDispatcher::collectListeners(EventType type, bool capture, Listeners& out) const {
    for (const auto& listener : listeners_) {
        if (listener->type == type && listener->options.capture == capture && listener->active()) {
            out.push_back(listener);
        }
    }
}

void EventDispatcher::add(std::shared_ptr<Listener> listener) {
    std::erase_if(listeners_, [](const auto& old) { return !old->active(); });
    const auto place = std::find_if(listeners_.begin(), listeners_.end(), [&](const auto& old) {
        // Strictly lower, so equals stay in the order they were added: into priorities 5, 3, 0
        // another 3 goes just before the 0.
        return old->options.priority < listener->options.priority;
    });
    listeners_.insert(place, std::move(listener));
}

void EventDispatcher::notify(Event& event, bool capture) const {
    if (event.isStopped()) return;
    // A listener added meanwhile waits for the next event, and hear() skips one cancelled
    // meanwhile.
    Listeners snapshot;
    collectListeners(event.type, capture, snapshot);
    for (const auto& listener : snapshot) {
        listener->hear(event);
        if (event.isStoppedAtOnce()) return;
    }
}

}  // namespace engine
