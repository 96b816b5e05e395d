#pragma once

#include <memory>
#include <vector>

#include "engine/event/Owner.h"

namespace engine {

class Listener final : public Link {
public:
    Listener(Owner& owner, EventType eventType, Handler handler, ListenOptions listenOptions);
    void hear(Event& event);

    const EventType type;
    const ListenOptions options;

private:
    void dropCallback() override { handler_ = {}; }

    Handler handler_;
};

using Listeners = std::vector<std::shared_ptr<Listener>>;

/// Sends events; listen to it with Owner::listen. A dispatch keeps its target alive and walks a
/// snapshot, so a handler may remove itself, its object or the whole scene.
class EventDispatcher : public Owner {
public:
    EventDispatcher() = default;
    ~EventDispatcher() override;

    void dispatchEvent(Event& event);
    void dispatchEvent(EventType type);

    /// Appends the active listeners of a type, in the order they would hear it.
    void collectListeners(EventType type, bool capture, Listeners& out) const;

protected:
    /// The next dispatcher that an event bubbles to.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    friend class Owner;
    void add(std::shared_ptr<Listener> listener);
    void notify(Event& event, bool capture) const;

    Listeners listeners_;
};

}  // namespace engine
