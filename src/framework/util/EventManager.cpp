/*
 * Ties listeners to the lifetimes of other things. The one-shot and stage helpers pair two
 * listeners, the callback of one holding the handle of the other. The registry behind
 * addEventListener keeps a record for each handler added, with the real listener and a lease, a
 * second listener whose life shows whether owner and dispatcher still exist. Lookups drop the
 * records whose lease has ended before they compare anything.
 */
#include "framework/util/EventManager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/AppState.h"
#include "engine/display/Stage.h"

namespace framework {
namespace {

using engine::Event;
using engine::EventDispatcher;
using engine::EventType;
using engine::Handle;
using engine::Handler;
using engine::Owner;

/// Held by a listener's callback, so that a second listener ends when the first does.
struct Companion {
    Companion() = default;
    explicit Companion(Handle held) : handle(std::move(held)) {}
    Companion(const Companion&) = delete;
    Companion& operator=(const Companion&) = delete;
    ~Companion() { handle.cancel(); }
    Handle handle;
};

// The type a lease listens to: the lease is there to be alive and to hold the handler, not to be
// called.
constexpr EventType kNeverSent = "neverSent";

struct Record {
    const EventDispatcher* dispatcher;
    EventType type;
    bool capture;
    std::weak_ptr<const Handler> handler;
    Handle listener;
    Handle lease;  // active for as long as both the owner and the dispatcher live
};

struct Registry {
    std::vector<Record> records;
};

// Purging first keeps a new dispatcher at a dead one's address from matching an old record. It may
// move records, so a pointer from findRecord holds only until the next call.
std::vector<Record>& liveRecords() {
    auto& records = engine::shared<Registry>().records;
    std::erase_if(records, [](const Record& record) { return !record.lease.active(); });
    return records;
}

const Record* findRecord(const EventDispatcher& dispatcher, EventType type,
                         const EventManager::SharedHandler& handler, bool capture) {
    for (const Record& record : liveRecords()) {
        if (record.dispatcher == &dispatcher && record.type == type && record.capture == capture &&
            record.handler.lock() == handler) {
            return &record;
        }
    }
    return nullptr;
}

}  // namespace

Handle EventManager::instantEvent(Owner& owner, EventDispatcher& target, EventType type,
                                  Handler handler) {
    const auto* object = dynamic_cast<engine::DisplayObject*>(&target);
    // A wait for the removal itself must not be cancelled by that same event.
    if (!object || !object->parent() || type == Event::REMOVED_FROM_STAGE) {
        return owner.listenOnce(target, type, std::move(handler));
    }
    const auto removal = std::make_shared<Companion>();
    Handle wait = owner.listenOnce(
        target, type, [removal, inner = std::move(handler)](Event& event) { inner(event); });
    // Set last, as each listener needs the other: this one cancels the wait, and the wait's
    // callback, once released, cancels this one through the Companion.
    removal->handle = owner.listen(target, Event::REMOVED_FROM_STAGE, [wait] { wait.cancel(); });
    return wait;
}

Handle EventManager::instantEvent(Owner& owner, EventDispatcher* target, EventType type,
                                  Handler handler) {
    return target ? instantEvent(owner, *target, type, std::move(handler)) : Handle();
}

Handle EventManager::stageEvent(Owner& owner, engine::DisplayObject& target, EventType type,
                                Handler handler) {
    if (target.onStage()) return owner.listen(engine::stage(), type, std::move(handler));

    // Hooked now and deaf until the target arrives, so that one handle serves before and after.
    const auto arrived = std::make_shared<bool>(false);
    // Ends with the stage listener that holds it. The flag is not cleared, so a target that leaves
    // the stage again does not silence the handler.
    const auto arrival = std::make_shared<Companion>(
        instantEvent(owner, target, Event::ADDED_TO_STAGE, [arrived] { *arrived = true; }));
    return owner.listen(engine::stage(), type,
                        [arrival, arrived, inner = std::move(handler)](Event& event) {
                            if (*arrived) inner(event);
                        });
}

void EventManager::addEventListener(Owner& owner, EventDispatcher& dispatcher, EventType type,
                                    const SharedHandler& handler, bool capture, int priority,
                                    bool weak) {
    // A second add changes nothing, even with another priority or weak setting.
    if (findRecord(dispatcher, type, handler, capture)) return;
    const auto call = [held = std::weak_ptr(handler)](Event& event) {
        if (const auto alive = held.lock()) (*alive)(event);
    };
    // The call holds the handler weakly. Unless the listener is weak, the lease holds a strong
    // reference, which goes when the lease ends.
    liveRecords().push_back(
        {&dispatcher, type, capture, handler,
         owner.listen(dispatcher, type, call, {.priority = priority, .capture = capture}),
         owner.listen(dispatcher, kNeverSent, [kept = weak ? nullptr : handler] {})});
}

void EventManager::removeEventListener(EventDispatcher& dispatcher, EventType type,
                                       const SharedHandler& handler, bool capture) {
    if (const Record* record = findRecord(dispatcher, type, handler, capture)) {
        record->listener.cancel();
        // Ending the lease is what lets the next lookup drop the record.
        record->lease.cancel();
    }
}

void EventManager::removeAll(EventDispatcher& dispatcher) {
    for (const Record& record : liveRecords()) {
        // The lease stays active, so the record still blocks a second add, and a handler that is
        // not weak is kept alive.
        if (record.dispatcher == &dispatcher) record.listener.cancel();
    }
}

}  // namespace framework
