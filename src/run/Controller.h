#pragma once

#include <optional>
#include <string_view>

#include "engine/symbol/Clip.h"

namespace engine {
class PointerEvent;
}

namespace run {

/// Turns touches, the mouse and keys into the three events that steer the pet.
class Controller : public engine::Clip {
public:
    static constexpr engine::EventType EVENT_JUMP = "EVENT_JUMP";
    /// Push the pet by move() in this frame.
    static constexpr engine::EventType EVENT_MOVE = "EVENT_MOVE";
    /// The stick was grabbed or stands at rest, or a key was released.
    static constexpr engine::EventType EVENT_NONE = "EVENT_NONE";

    static constexpr std::string_view MODE_ONE_HAND = "MODE_ONE_HAND";  ///< drag anywhere
    static constexpr std::string_view MODE_TWO_HAND = "MODE_TWO_HAND";  ///< stick and button
    static constexpr std::string_view MODE_KEYBOARD = "MODE_KEYBOARD";

    /// The current mode. The first arrow key makes it MODE_KEYBOARD for good.
    static std::string_view& CONTROLL();
    static engine::EventDispatcher& dispatcher();
    static double move();
    /// The stick, or an arrow key, is held.
    static bool isMoving();

protected:
    void setUp() override;

private:
    void initEvent();
    void onTouch(const engine::PointerEvent& touch);
    void onTouchMove(const engine::PointerEvent& touch);
    void onTouchEnd(const engine::PointerEvent& touch);
    void onDown(const engine::PointerEvent& mouse);
    void onMove(const engine::PointerEvent& mouse);
    static void onUp();
    static void onKeydown(int key);
    static void onKeyup();
    /// Jumps or takes the stick, by zone; true for the stick.
    bool press(engine::Point at);
    double stickX(const engine::PointerEvent& event) const;

    void onEnterframe();
    void followDrag();
    void followStick() const;
    void followKeys() const;
    void display() const;

    engine::DisplayObject* center = nullptr;
    bool byTouch_ = false;
    std::optional<int> touchID;
    double touch_x = 0;  ///< on the stage for a finger, within this clip for the mouse
    engine::Point pointerBefore_;
};

}  // namespace run
