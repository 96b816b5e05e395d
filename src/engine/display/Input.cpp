/*
 * Keeps track of which fingers and keys are down and sends the matching events. One finger at a
 * time, pointerId_, also acts as the mouse: press() gives it that role, and release() or another
 * press takes it away through dropPointer(). The object under the press is remembered weakly in
 * pressed_, and release() compares it with the one under the release to decide on a click.
 */
#include "engine/display/Input.h"

#include "engine/display/Stage.h"
#include "engine/display/TextField.h"

namespace engine {
namespace {

/// The innermost object that is, or holds, both.
DisplayObject* commonHolder(DisplayObject& first, const DisplayObject& second) {
    if (&first == &second) return &first;
    // Pressing a button's label and releasing on its icon, for instance, climbs from the label to
    // the button, which gets the click.
    Sprite* holder = first.parent();
    while (holder && !holder->contains(second)) holder = holder->parent();
    return holder;
}

}  // namespace

std::shared_ptr<DisplayObject> Input::targetAt(Point at) const {
    const DisplayObject* hit = stage_.overlay().objectAt(at, true);
    // While the app is inactive, a miss in the overlay ends at the overlay itself, so nothing of
    // the app is reached.
    if (!hit && !stage_.isActive()) hit = &stage_.overlay();
    if (!hit) hit = stage_.objectAt(at, true);
    return Owner::sharedOf(hit ? const_cast<DisplayObject&>(*hit) : stage_);
}

void Input::send(EventType type, int id, Point at) const {
    PointerEvent event(type, id, at);
    targetAt(at)->dispatchEvent(event);
}

void Input::press(int id, Point at) {
    if (!fingers_.insert(id).second) return;
    // The previous finger loses the mouse role with a MOUSE_UP at its last position, and its later
    // release will not click.
    dropPointer();
    pointerId_ = id;
    pointer_ = at;

    const auto target = targetAt(at);
    pressed_ = target;
    if (auto* field = dynamic_cast<TextField*>(target.get()); field && field->inputLength > 0) {
        setFocus(field);
    }
    if (touchScreen) send(PointerEvent::TOUCH_BEGIN, id, at);
    // A touch that sent the app away has been let go of already, and no MOUSE_UP would follow.
    if (pointerId_ == id) send(PointerEvent::MOUSE_DOWN, id, at);
}

// Moves go straight to the stage: nothing needs their target, and finding it is the costly part.
void Input::move(int id, Point at) {
    if (!stage_.isActive() || !fingers_.contains(id)) return;
    if (touchScreen) {
        PointerEvent event(PointerEvent::TOUCH_MOVE, id, at);
        stage_.dispatchEvent(event);
    }
    if (pointerId_ != id) return;
    pointer_ = at;
    PointerEvent event(PointerEvent::MOUSE_MOVE, id, at);
    stage_.dispatchEvent(event);
}

void Input::release(int id, Point at) {
    if (fingers_.erase(id) == 0) return;
    endTouch(id, at);
    if (pointerId_ != id) return;

    pointer_ = at;
    // Both ends of the click are settled before dropPointer(), which clears pressed_ and whose
    // MOUSE_UP handlers may change the tree.
    const auto pressed = pressed_.lock();
    const auto released = targetAt(at);
    dropPointer();
    if (!pressed || !pressed->onStage()) return;
    if (auto* holder = commonHolder(*pressed, *released)) {
        PointerEvent event(PointerEvent::CLICK, id, at);
        holder->dispatchEvent(event);
    }
}

void Input::endTouch(int id, Point at) {
    if (!touchScreen) return;
    PointerEvent event(PointerEvent::TOUCH_END, id, at);
    stage_.dispatchEvent(event);
}

// To the stage whatever lies on top by now, so that no button or stick is left held.
void Input::dropPointer() {
    pressed_.reset();
    // pointerId_ is emptied before the event goes out, so a handler that gets back here sends no
    // second MOUSE_UP.
    if (const auto id = std::exchange(pointerId_, std::nullopt)) {
        PointerEvent event(PointerEvent::MOUSE_UP, *id, pointer_);
        stage_.dispatchEvent(event);
    }
}

void Input::releaseAll() {
    for (const int id : std::exchange(fingers_, {})) endTouch(id, pointer_);
    dropPointer();
    while (!keys_.empty()) keyUp(*keys_.begin());
}

void Input::keyDown(int code) {
    KeyEvent event(KeyEvent::KEY_DOWN, code);
    stage_.overlay().dispatchEvent(event);
    if (event.isStopped() || !stage_.isActive()) return;

    // Only keys that reach the app are recorded, so keyUp() ignores one that the overlay stopped.
    keys_.insert(code);
    stage_.dispatchEvent(event);
    if (code == KeyEvent::BACKSPACE && !event.isStopped() && focus()) focus()->erase();
}

void Input::keyUp(int code) {
    if (keys_.erase(code) == 0) return;
    KeyEvent event(KeyEvent::KEY_UP, code);
    stage_.dispatchEvent(event);
}

void Input::type(std::string_view text) {
    if (stage_.isActive() && focus()) focus()->type(text);
}

TextField* Input::focus() const {
    const auto field = focus_.lock();
    // A field off the stage keeps its place in focus_ but does not count until it is back.
    return field && field->onStage() ? field.get() : nullptr;
}

void Input::setFocus(TextField* field) {
    focus_ = field ? Owner::weakOf(*field) : std::weak_ptr<TextField>();
}

}  // namespace engine
