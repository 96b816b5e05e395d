/*
 * An event that carries one value of whatever type the sender chose.
 */
#pragma once

#include <any>
#include <utility>

#include "engine/event/Event.h"

namespace framework {

class ValueEvent : public engine::Event {
public:
    ValueEvent(engine::EventType eventType, std::any carried, bool doesBubble = false,
               bool canCancel = false)
        : Event(eventType, doesBubble), value(std::move(carried)), cancelable(canCancel) {}

    template <class T>
    T get() const {
        // T must be the exact type stored, or this throws std::bad_any_cast: a stored int does not
        // come out as a double.
        return std::any_cast<T>(value);
    }

    const std::any value;
    const bool cancelable;
};

}  // namespace framework
