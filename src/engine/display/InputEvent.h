#pragma once

#include "engine/core/Geometry.h"
#include "engine/event/Event.h"

namespace engine {

/// Goes to the topmost object under the finger and bubbles up to the stage.
class PointerEvent : public Event {
public:
    // Every finger, on a device with a touch screen.
    static constexpr EventType TOUCH_BEGIN = "touchBegin";
    static constexpr EventType TOUCH_MOVE = "touchMove";
    static constexpr EventType TOUCH_END = "touchEnd";

    // The mouse, or the finger that came down last.
    static constexpr EventType MOUSE_DOWN = "mouseDown";
    static constexpr EventType MOUSE_MOVE = "mouseMove";
    static constexpr EventType MOUSE_UP = "mouseUp";
    /// Goes to the innermost object that holds both the press and the release.
    static constexpr EventType CLICK = "click";

    explicit PointerEvent(EventType eventType, int touchId = 0, Point at = {})
        : Event(eventType, true), id(touchId), position(at) {}

    const int id;
    const Point position;  ///< on the stage, in pixels
};

/// Sent by the stage.
class KeyEvent : public Event {
public:
    static constexpr EventType KEY_DOWN = "keyDown";
    static constexpr EventType KEY_UP = "keyUp";

    static constexpr int BACKSPACE = 8;
    static constexpr int SPACE = 32;
    static constexpr int LEFT = 37;
    static constexpr int RIGHT = 39;
    static constexpr int BACK = 0x1000016;

    KeyEvent(EventType eventType, int code) : Event(eventType), keyCode(code) {}

    const int keyCode;
};

}  // namespace engine
