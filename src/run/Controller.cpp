/*
 * Steers the pet by sending jump, push and rest events from the input that the current mode
 * allows. Presses and the space key send their jumps at once, while a held stick, drag or arrow
 * key is only recorded or polled and becomes pushes in the frame step. The mode, the push amount
 * and the held flag sit in one shared Controls, which is also the dispatcher, so the static
 * methods work without a Controller at hand.
 */
#include "run/Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/AppState.h"
#include "engine/display/InputEvent.h"
#include "engine/display/Stage.h"
#include "framework/Key.h"
#include "framework/StageData.h"
#include "run/ControllerGpu.h"

namespace run {

namespace {

using engine::Event;
using engine::KeyEvent;
using engine::PointerEvent;
using framework::StageData;

constexpr double kZonesTop = 760;
constexpr double kStickZoneRight = 350;
constexpr double kJumpZoneLeft = 420;

constexpr double kPush = 3;
constexpr double kTouchRestX = 155;
constexpr double kMouseRestX = -155;

constexpr double kDragPush = 0.7;
constexpr double kDragJump = -10;

constexpr double kKnobRestX = -175;
constexpr double kKnobReach = 77;
constexpr double kKnobReturn = 0.3;
constexpr double kKnobToStage = 330;
constexpr double kMouseToStage = 320;

struct Controls : engine::EventDispatcher {
    std::string_view mode = Controller::MODE_TWO_HAND;
    // Keeps the last amount after its event, so it is meaningful only while EVENT_MOVE is being
    // handled.
    double move = 0;
    bool mouse_down = false;
};

Controls& controls() {
    return engine::shared<Controls>();
}

bool inMode(std::string_view mode) {
    return controls().mode == mode;
}

void push(double amount) {
    // Stored before the event goes out, because listeners fetch the amount through move().
    controls().move = amount;
    controls().dispatchEvent(Controller::EVENT_MOVE);
}

engine::Point pointer() {
    return StageData::toPoints(engine::stage().input().pointer());
}

}  // namespace

// The reference is writable and a string_view owns no text, so assign one of the MODE_ constants,
// which live as long as the program.
std::string_view& Controller::CONTROLL() {
    return controls().mode;
}

engine::EventDispatcher& Controller::dispatcher() {
    return controls();
}

double Controller::move() {
    return controls().move;
}

bool Controller::isMoving() {
    return controls().mouse_down;
}

void Controller::setUp() {
    center = &child("center");
    // The flag is shared and outlives a controller, so a hold left by an earlier one would keep
    // pushing. The mode is deliberately not reset here.
    controls().mouse_down = false;
    initEvent();
}

void Controller::initEvent() {
    const auto hook = [this](engine::EventType type, void (Controller::*on)(const PointerEvent&)) {
        listen(engine::stage(), type,
               [this, on](Event& event) { (this->*on)(event.as<PointerEvent>()); });
    };
    // Selects one pointer source for this controller, and with it the coordinates of stickX() and
    // the rest point in followStick().
    byTouch_ = engine::stage().input().touchScreen;
    if (byTouch_) {
        hook(PointerEvent::TOUCH_BEGIN, &Controller::onTouch);
        hook(PointerEvent::TOUCH_MOVE, &Controller::onTouchMove);
        hook(PointerEvent::TOUCH_END, &Controller::onTouchEnd);
    } else {
        hook(PointerEvent::MOUSE_DOWN, &Controller::onDown);
        hook(PointerEvent::MOUSE_MOVE, &Controller::onMove);
        listen(engine::stage(), PointerEvent::MOUSE_UP, [] { onUp(); });
    }
    listen(engine::stage(), KeyEvent::KEY_DOWN,
           [](Event& event) { onKeydown(event.as<KeyEvent>().keyCode); });
    listen(engine::stage(), KeyEvent::KEY_UP, [] { onKeyup(); });
    listen(*this, Event::ENTER_FRAME, [this] { onEnterframe(); });
}

void Controller::onTouch(const PointerEvent& touch) {
    // The mode is tested first, since press() sends events itself. A finger that only jumps leaves
    // touchID alone, so the stick stays with the finger that holds it.
    if (!inMode(MODE_TWO_HAND) || !press(StageData::toPoints(touch.position))) return;
    touchID = touch.id;
    touch_x = stickX(touch);
}

void Controller::onTouchMove(const PointerEvent& touch) {
    // While no finger has the stick, touchID is empty, and an empty optional equals no id.
    if (touch.id == touchID) touch_x = stickX(touch);
}

void Controller::onTouchEnd(const PointerEvent& touch) {
    if (!inMode(MODE_TWO_HAND) || touch.id != touchID) return;
    touchID.reset();
    controls().mouse_down = false;
}

void Controller::onDown(const PointerEvent& mouse) {
    if (inMode(MODE_ONE_HAND)) {
        controls().mouse_down = true;
        // The drag is measured from here; otherwise its first step would span the distance from
        // the previous press.
        pointerBefore_ = pointer();
    } else if (inMode(MODE_TWO_HAND) && press(pointer())) {
        touch_x = stickX(mouse);
    }
}

void Controller::onMove(const PointerEvent& mouse) {
    touch_x = stickX(mouse);
}

void Controller::onUp() {
    // In keyboard mode the flag belongs to followKeys(), which sets it from the keys in each
    // frame.
    if (!inMode(MODE_KEYBOARD)) controls().mouse_down = false;
}

void Controller::onKeydown(int key) {
    if (key == KeyEvent::SPACE) controls().dispatchEvent(EVENT_JUMP);
    if (key == KeyEvent::LEFT || key == KeyEvent::RIGHT) CONTROLL() = MODE_KEYBOARD;
}

void Controller::onKeyup() {
    controls().dispatchEvent(EVENT_NONE);
}

bool Controller::press(engine::Point at) {
    // Below the top of the zones, x decides: 200 takes the stick, 500 jumps, and 380 falls in the
    // gap between them and does nothing.
    if (at.y <= kZonesTop) return false;
    if (at.x > kJumpZoneLeft) controls().dispatchEvent(EVENT_JUMP);
    if (at.x >= kStickZoneRight) return false;
    controls().mouse_down = true;
    controls().dispatchEvent(EVENT_NONE);
    return true;
}

double Controller::stickX(const PointerEvent& event) const {
    return StageData::toPoints(event.position).x - (byTouch_ ? 0 : x);
}

void Controller::onEnterframe() {
    if (inMode(MODE_TWO_HAND)) {
        if (isMoving()) followStick();
        display();
    } else if (inMode(MODE_KEYBOARD)) {
        followKeys();
    } else if (isMoving()) {
        followDrag();
    }
}

void Controller::followDrag() {
    // Swaps in the new position, so each step sees one frame's travel. Moving by 10 across pushes
    // 7, and 15 upward jumps because -15 is below -10; sideways travel of 1 or less is ignored.
    const engine::Point drag = pointer() - std::exchange(pointerBefore_, pointer());
    if (std::abs(drag.x) > 1) push(drag.x * kDragPush);
    if (drag.y < kDragJump) controls().dispatchEvent(EVENT_JUMP);
}

// The stick is digital: the knob only shows where the finger is.
void Controller::followStick() const {
    const double rest = byTouch_ ? kTouchRestX : kMouseRestX;
    if (touch_x == rest) {
        controls().dispatchEvent(EVENT_NONE);
    } else {
        push(touch_x > rest ? kPush : -kPush);
    }
}

void Controller::followKeys() const {
    // Left wins when both arrows are down.
    const bool left = framework::Key::isDown(KeyEvent::LEFT);
    const bool held = left || framework::Key::isDown(KeyEvent::RIGHT);
    if (held) push(left ? -kPush : kPush);
    controls().mouse_down = held;
}

void Controller::display() const {
    if (isMoving()) {
        // The knob stays within -252 and -98. A finger at 300 gives -30, which is cut to -98, and
        // the picture in the HUD then stands at 232.
        center->x = std::clamp(touch_x + (byTouch_ ? 0 : kMouseToStage) - kKnobToStage,
                               kKnobRestX - kKnobReach, kKnobRestX + kKnobReach);
    } else {
        // Covers 30% of the remaining way per frame: let go at -98, the knob goes to -121.1 next.
        center->x += (kKnobRestX - center->x) * kKnobReturn;
    }
    if (auto* hud = ControllerGpu::instance()) hud->ui_center->x = center->x + kKnobToStage;
}

}  // namespace run
