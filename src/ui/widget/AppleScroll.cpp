/*
 * Moves the target once a frame by minus acc. During a drag pull() sets acc from how far a lagging
 * point trails the pointer; after release friction wears it down, and pullBack() replaces it when
 * the content leaves an edge bare. step() then limits the move and applies it. Stage listeners
 * follow the pointer beyond the target, and the target's removal from the stage ends the scroller.
 */
#include "ui/widget/AppleScroll.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/display/Stage.h"
#include "ui/widget/DragGuard.h"

namespace ui {

using engine::DisplayObject;
using engine::Event;
using engine::Point;
using engine::PointerEvent;
using engine::Rect;

// Member pointers let the same code work on x with width and on y with height.
struct AppleScroll::Axis {
    unsigned bit;
    double Point::*of;
    double Rect::*start;
    double Rect::*length;
    double DisplayObject::*position;

    double end(const Rect& rect) const { return rect.*start + rect.*length; }
};

namespace {

constexpr double kLag = 0.5;
constexpr double kPullBack = 0.5;
constexpr double kFriction = 0.6;
constexpr double kStill = 0.1;
constexpr double kOverlap = 0.1;  // how far past the viewport's edge the content stops

// Measured in the parent's coordinates, so the target's own movement doesn't shift the reading.
// The target must have a parent.
Point pointerFor(const DisplayObject& target) {
    return target.parent()->globalToLocal(engine::stage().input().pointer());
}

}  // namespace

AppleScroll::AppleScroll(DisplayObject& target, const Rect& viewport)
    : target_(weakOf(target)), rect_(viewport) {
    if (target.parent()) {
        start();
    } else {
        listenOnce(target, Event::ADDED_TO_STAGE, [this] { start(); });
    }
}

std::shared_ptr<AppleScroll> AppleScroll::forList(const engine::Sprite& screen) {
    auto& list = screen.child("list");
    list.mask = screen.child("mc_rect").getBounds(list.parent());
    auto scroller = std::make_shared<AppleScroll>(list, *list.mask);
    scroller->direction = VERTICAL;
    return scroller;
}

void AppleScroll::start() {
    // The target is alive whenever it sends an event.
    const auto target = target_.lock();
    listen(*target, PointerEvent::MOUSE_DOWN, [this] { press(*target_.lock()); });
    listen(*target, Event::ENTER_FRAME, [this] { step(*target_.lock()); });
    listen(*target, Event::REMOVED_FROM_STAGE, [this] { endLife(); });
    listen(engine::stage(), PointerEvent::MOUSE_UP, [this] { mouseEnable_ = false; });
    listen(engine::stage(), PointerEvent::MOUSE_MOVE, [this] {
        if (!mouseEnable_) return;
        const Point travel = pointerFor(*target_.lock()) - pressedAt_;
        if (direction & HORIZONTAL) cancelClickIfDragged(travel.x);
        if (direction & VERTICAL) cancelClickIfDragged(travel.y);
    });
}

void AppleScroll::press(DisplayObject& target) {
    if (!enable || !target.hitTestPoint(engine::stage().input().pointer())) return;
    mouseEnable_ = true;
    // The lagging point starts at the pointer, so a press alone causes no movement.
    pressedAt_ = preveMousePoint_ = pointerFor(target);
}

void AppleScroll::step(DisplayObject& target) {
    static constexpr std::array kAxes{
        Axis{HORIZONTAL, &Point::x, &Rect::x, &Rect::width, &DisplayObject::x},
        Axis{VERTICAL, &Point::y, &Rect::y, &Rect::height, &DisplayObject::y}};

    Rect content = target.bounds();
    const bool fits = content.width < rect_.width && content.height < rect_.height;
    for (const Axis& axis : kAxes) {
        if (!(direction & axis.bit)) continue;
        if (mouseEnable_) {
            pull(axis, content, fits, pointerFor(target));
        } else {
            pullBack(axis, content);
        }
    }

    const bool moving = std::hypot(acc.x, acc.y) > kStill;
    for (const Axis& axis : kAxes) {
        if (!(direction & axis.bit)) continue;
        double& speed = acc.*axis.of;
        double shift = moving ? -speed : 0;
        content.*axis.start += shift;
        // Tests the place after the move. A start that would lie 30 inside the viewport is put at
        // -0.1 instead, and that small overlap leaves no gap for the next test. Content that fits
        // in both directions isn't limited.
        if (const auto gap = overshoot(axis, content, 0); gap && !fits) {
            shift -= *gap + (*gap >= 0 ? kOverlap : -kOverlap);
        }
        target.*axis.position += shift;
        speed = std::abs(speed) > kStill ? speed * kFriction : 0;
    }
}

void AppleScroll::pull(const Axis& axis, const Rect& content, bool fits, Point pointer) {
    double& lagging = preveMousePoint_.*axis.of;
    lagging += kLag * (pointer.*axis.of - lagging);
    // Away from the edges, a pointer that jumps by 100 is followed by 50 in the first frame, by 25
    // in the next, and so on.
    acc.*axis.of = lagging - pointer.*axis.of;
    if (const auto gap = overshoot(axis, content, inner ? strength : 0);
        gap && *gap != 0 && !fits) {
        // A gap of 30 with a strength of 100 leaves 70% of the pull; from 100 on, nothing is left.
        acc.*axis.of *= std::max(0.0, 1 - std::abs(*gap) / strength);
    }
}

void AppleScroll::pullBack(const Axis& axis, const Rect& content) {
    if (const auto gap = overshoot(axis, content, inner ? strength : 0)) {
        // Undoes half the gap in a frame: a gap of 40 gives a move of 20, and the next a move of
        // 10.
        acc.*axis.of = *gap * kPullBack;
    }
}

std::optional<double> AppleScroll::overshoot(const Axis& axis, const Rect& content,
                                             double pad) const {
    // The near edge is tested first. With no pad and a viewport from 0 to 600, content starting at
    // 30 gives 30, and content from -100 to 580 gives -20. A start exactly on the edge counts as a
    // gap of 0.
    const double before = content.*axis.start + pad - rect_.*axis.start;
    if (before >= 0) return before;
    const double after = axis.end(content) - pad - axis.end(rect_);
    if (after < 0) return after;
    return std::nullopt;
}

}  // namespace ui
