#pragma once

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/event/Event.h"
#include "engine/event/Link.h"
#include "engine/time/Tween.h"

namespace engine {

class EventDispatcher;

struct ListenOptions {
    int priority = 0;  ///< higher hears first; equals hear in the order they were added
    bool capture = false;
    bool once = false;
};

/// Whatever listens, waits or tweens does so through an Owner, and it all ends with the owner's
/// life. A callback may therefore capture its owner's `this`, and no other bare pointer.
class Owner : public std::enable_shared_from_this<Owner> {
public:
    Owner() = default;
    virtual ~Owner();
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    Handle listen(EventDispatcher& source, EventType type, Handler handler,
                  ListenOptions options = {});
    Handle listenOnce(EventDispatcher& source, EventType type, Handler handler);

    /// Never runs within the current step, even for 0 ms.
    Handle after(double ms, std::function<void()> callback);
    Handle every(double ms, std::function<void()> callback);

    /// Applies `from` at once, then a new value at every step.
    Tween tween(const Motion& motion, std::function<void(double)> apply);

    /// Tweens a field of this or any other shared object, for as long as that object exists.
    template <class T, class Base>
    Tween tween(T& target, double Base::*field, const Motion& motion) {
        return tween(motion, [weak = weakOf(target), field](double value) {
            if (const auto held = weak.lock()) held.get()->*field = value;
        });
    }

    /// Cancels everything tied to this owner so far. It can be used again afterwards.
    void endLife();
    /// Counts the lives that have ended: tells a pooled object from its own reuse.
    unsigned life() const { return life_; }

    template <class T>
    static std::shared_ptr<T> sharedOf(T& object) {
        return {object.shared_from_this(), &object};
    }
    template <class T>
    static std::weak_ptr<T> weakOf(T& object) {
        return sharedOf(object);
    }

protected:
    using Links = std::vector<std::shared_ptr<Link>>;
    /// Starts the next life and hands over the links of the old one, still active.
    Links beginNextLife();

private:
    void tie(std::shared_ptr<Link> link);

    Links links_;
    unsigned life_ = 0;
};

/// The owner of whatever must outlast the screen that started it.
Owner& appOwner();

}  // namespace engine
