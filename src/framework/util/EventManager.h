#pragma once

#include <memory>

#include "engine/display/DisplayObject.h"

namespace framework {

/// Ways of listening. Each listener belongs to `owner`, and ends with it at the latest.
class EventManager {
public:
    /// Listens once. A display target that has a parent now also ends the wait by leaving the
    /// stage; one that is added later does not.
    static engine::Handle instantEvent(engine::Owner& owner, engine::EventDispatcher& target,
                                       engine::EventType type, engine::Handler handler);
    /// Listens to nothing when there is no target.
    static engine::Handle instantEvent(engine::Owner& owner, engine::EventDispatcher* target,
                                       engine::EventType type, engine::Handler handler);

    /// Listens to the stage, from the moment that `target` is on it.
    static engine::Handle stageEvent(engine::Owner& owner, engine::DisplayObject& target,
                                     engine::EventType type, engine::Handler handler);

    /// The registry tells handlers apart by their address.
    using SharedHandler = std::shared_ptr<const engine::Handler>;

    /// Adds a handler only once for a dispatcher, type and phase. A `weak` listener does not keep
    /// its handler alive.
    static void addEventListener(engine::Owner& owner, engine::EventDispatcher& dispatcher,
                                 engine::EventType type, const SharedHandler& handler,
                                 bool capture = false, int priority = 0, bool weak = false);
    static void removeEventListener(engine::EventDispatcher& dispatcher, engine::EventType type,
                                    const SharedHandler& handler, bool capture = false);
    /// The records stay, so a handler must be removed by name before it can be added again.
    static void removeAll(engine::EventDispatcher& dispatcher);
};

}  // namespace framework
