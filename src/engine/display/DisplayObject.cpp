/*
 * Gives display objects their shared behaviour: matrices composed by walking up the parents, the
 * tests and inherited paint that come before a subclass's contentAt() and paint(), and the passage
 * on and off the stage. Both stage methods first collect the subtree as shared pointers, so
 * handlers may change the tree or drop objects while the events go out.
 */
#include "engine/display/DisplayObject.h"

#include <cmath>

#include "engine/display/InputEvent.h"
#include "engine/display/Sprite.h"

namespace engine {
namespace {
std::size_t live = 0;
}

DisplayObject::DisplayObject() {
    ++live;
}

DisplayObject::~DisplayObject() {
    --live;
}

std::size_t DisplayObject::countLive() {
    return live;
}

void DisplayObject::wake() {
    // The flag is set before setUp() runs, so a wake() reached from inside it does not run it
    // again.
    if (!std::exchange(awake_, true)) setUp();
}

void DisplayObject::removeFromParent() {
    if (parent_) parent_->removeChild(*this);
}

EventDispatcher* DisplayObject::eventParent() const {
    return parent_;
}

Matrix DisplayObject::matrix() const {
    Matrix m{scaleX, 0, 0, scaleY};
    if (rotation != 0) {
        const double cos = std::cos(rotation / toDegrees(1));
        const double sin = std::sin(rotation / toDegrees(1));
        m = {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY};
    }
    // Chosen so that the pivot lands on the position: with scale 2, pivot (5, 0) and position
    // (100, 0), tx is 90, and 5 * 2 + 90 is 100.
    const Point shift = position() - m.apply(pivot);
    m.tx = shift.x;
    m.ty = shift.y;
    return m;
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const {
    Matrix m;
    const DisplayObject* node = this;
    for (; node && node != space; node = node->parent_) m = node->matrix() * m;
    // If the walk ended at the root without meeting `space`, m leads to stage pixels, and the
    // inverse of the matrix of `space` leads back down from there.
    return node == space ? m : space->matrixTo(nullptr).inverse() * m;
}

bool DisplayObject::hitTestPoint(Point global) const {
    // Asks for the content directly, so the object's own visibility and mask play no part.
    return contentAt(globalToLocal(global), false) != nullptr;
}

const DisplayObject* DisplayObject::objectAt(Point point, bool forTouch) const {
    if (!visible || (forTouch && !touchable) || (mask && !mask->contains(point))) return nullptr;
    // The mask was tested on the parent's point; only now is the point taken into local
    // coordinates.
    return contentAt(matrix().inverse().apply(point), forTouch);
}

void DisplayObject::click() {
    PointerEvent event(PointerEvent::CLICK, 0, getBounds(nullptr).centre());
    dispatchEvent(event);
}

void DisplayObject::render(Canvas& canvas, const Paint& inherited) const {
    if (!visible || alpha <= 0) return;
    Paint own = inherited;
    // The mask needs the inherited matrix, not the object's own. Under a rotated parent it cuts to
    // the box around the turned mask.
    if (mask) own.clip = own.clip.intersection(inherited.matrix.apply(*mask));
    if (own.clip.empty()) return;
    own.matrix = inherited.matrix * matrix();
    own.alpha *= std::min(alpha, 1.0);
    own.tint = own.tint * tint;
    own.additive |= additive;

    ColorMatrix combined;
    if (filter) {
        combined = inherited.filter ? filter->then(*inherited.filter) : *filter;
        // This points to a local variable, so the Paint is good only until paint() returns.
        own.filter = &combined;
    }
    paint(canvas, own);
}

void DisplayObject::collect(Objects& out) {
    out.push_back(sharedOf(*this));
    if (!contents_) return;
    for (const auto& child : *contents_) child->collect(out);
}

void DisplayObject::enterStage() {
    Objects arriving;
    collect(arriving);
    // Drops those already on the stage and marks the others, all before the first event, so a
    // handler finds the whole subtree on the stage.
    std::erase_if(arriving,
                  [](const auto& object) { return std::exchange(object->onStage_, true); });
    for (const auto& object : arriving) {
        // An earlier handler may have taken this object off again, in which case it is not told of
        // an arrival.
        if (object->onStage_) object->dispatchEvent(Event::ADDED_TO_STAGE);
    }
}

// The old links are set aside first: a handler may put a pooled object straight back to work.
void DisplayObject::leaveStage() {
    Objects leaving;
    collect(leaving);
    Links ending;
    for (const auto& object : leaving) {
        // All flags are cleared before the first event goes out, so no handler finds half of the
        // subtree still on the stage.
        object->onStage_ = false;
        for (auto& link : object->beginNextLife()) ending.push_back(std::move(link));
    }
    for (const auto& object : leaving) object->dispatchEvent(Event::REMOVED_FROM_STAGE);
    for (const auto& link : ending) link->cancel();
}

}  // namespace engine
