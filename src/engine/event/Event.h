/*
 * Defines what travels through a dispatch: an Event with its type, its target and the flags by
 * which handlers steer it, and the Handler that receives it. One Event object passes through all
 * the listeners, so a flag set by one is seen by those after it and by the sender.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

class EventDispatcher;

/// An event's name, hashed at compile time so that dispatching compares no text.
class EventType {
public:
    consteval EventType(const char* name) : name_(name) {  // NOLINT: a literal is an event type
        // This is 64-bit FNV-1a: each byte is XORed in before the multiplication, so the order of
        // the letters counts. Unsigned arithmetic wraps around as the hash requires.
        for (const char c : name_) hash_ = (hash_ ^ static_cast<unsigned char>(c)) * 0x100000001B3;
    }
    constexpr std::string_view name() const { return name_; }
    // Equality rests on the hash alone, so two names with the same hash would be one type.
    constexpr bool operator==(const EventType& other) const { return hash_ == other.hash_; }

private:
    // Only a view, which is fine for literals since they last as long as the program.
    std::string_view name_;
    std::uint64_t hash_ = 0xCBF29CE484222325;
};

class Event {
public:
    static constexpr EventType CHANGE = "change";
    static constexpr EventType COMPLETE = "complete";
    static constexpr EventType INIT = "init";
    static constexpr EventType OPEN = "open";
    static constexpr EventType CLOSE = "close";
    static constexpr EventType CANCEL = "cancel";
    static constexpr EventType CONNECT = "connect";
    static constexpr EventType SELECT = "select";

    // Sent to display objects.
    static constexpr EventType ENTER_FRAME = "enterFrame";
    static constexpr EventType ADDED_TO_STAGE = "addedToStage";
    static constexpr EventType REMOVED_FROM_STAGE = "removedFromStage";

    // Sent by the stage.
    static constexpr EventType RESIZE = "resize";
    static constexpr EventType ACTIVATE = "activate";
    static constexpr EventType DEACTIVATE = "deactivate";
    static constexpr EventType EXITING = "exiting";  ///< the last chance to settle and save

    explicit Event(EventType eventType, bool doesBubble = false)
        : type(eventType), bubbles(doesBubble) {}
    virtual ~Event() = default;
    // A copy would have flags of its own, and stopping it would not stop the original.
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class T>
    T& as() {
        // Throws std::bad_cast if the event is not a T.
        return dynamic_cast<T&>(*this);
    }

    void stopPropagation() { stopped_ = true; }
    // Sets both flags, as isStopped() must hold too: it keeps the remaining objects on the path
    // from being notified.
    void stopImmediatePropagation() { stopped_ = stoppedAtOnce_ = true; }
    void preventDefault() { prevented_ = true; }
    bool isStopped() const { return stopped_; }
    bool isStoppedAtOnce() const { return stoppedAtOnce_; }
    bool isDefaultPrevented() const { return prevented_; }

    const EventType type;
    // Without it the ancestors hear nothing, not even while capturing.
    const bool bubbles;
    EventDispatcher* target = nullptr;

private:
    bool stopped_ = false;
    bool stoppedAtOnce_ = false;
    bool prevented_ = false;
};

/// A callback that takes the Event, or nothing.
class Handler {
public:
    Handler() = default;

    template <class F>
    requires(!std::is_same_v<F, Handler>) Handler(F callback) {  // NOLINT: any lambda is a handler
        // A callback that could be called either way gets the event.
        if constexpr (std::is_invocable_v<F&, Event&>) {
            callback_ = std::move(callback);
        } else {
            callback_ = [inner = std::move(callback)](Event&) mutable { inner(); };
        }
    }

    // A default-constructed Handler holds no callback, and calling it throws
    // std::bad_function_call.
    void operator()(Event& event) const { callback_(event); }

private:
    std::function<void(Event&)> callback_;
};

}  // namespace engine
