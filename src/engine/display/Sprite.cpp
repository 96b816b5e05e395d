/*
 * Keeps the list of children and their parent pointers in step while objects are added, moved and
 * removed. Adding goes through link(), which changes the tree, and then welcome(), which wakes the
 * child and brings it onto the stage if needed. Painting runs through the list forwards and hit
 * testing backwards, so the child drawn last is touched first.
 */
#include "engine/display/Sprite.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>
#include <typeinfo>

#include "engine/display/InputEvent.h"

namespace engine {

Sprite::~Sprite() {
    // Children may be held elsewhere and outlive the sprite.
    for (const auto& child : children_) child->parent_ = nullptr;
}

void Sprite::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    // Off the stage, the child must leave its old parent properly, so that it also leaves the
    // stage. On the stage, link() moves it silently.
    if (!onStage()) child->removeFromParent();
    link(child, index);
    welcome(*child);
}

void Sprite::link(std::shared_ptr<DisplayObject> child, std::size_t index) {
    if (child->parent_) child->parent_->unlink(*child);
    child->parent_ = this;
    // Counted after the unlinking: moving one of three children to the top asks for index 3, but
    // only two are left, so it goes in at 2.
    const auto place = static_cast<std::ptrdiff_t>(std::min(index, children_.size()));
    children_.insert(children_.begin() + place, std::move(child));
}

void Sprite::welcome(DisplayObject& child) {
    if (!child.awake_) child.wake();
    // Waking runs code that may have moved the child or already put it on the stage.
    if (onStage() && child.parent_ == this && !child.onStage()) child.enterStage();
}

void Sprite::unlink(const DisplayObject& child) {
    children_.erase(std::find_if(children_.begin(), children_.end(),
                                 [&](const auto& held) { return held.get() == &child; }));
}

void Sprite::removeChild(DisplayObject& child) {
    if (child.parent_ != this) return;
    // The list may hold the last reference, and the child is still needed below.
    const auto held = sharedOf(child);
    unlink(child);
    child.parent_ = nullptr;
    if (child.onStage()) child.leaveStage();
}

void Sprite::removeChildren() {
    // Goes through a copy, since each removal changes children_.
    for (const auto& child : Objects(children_)) removeChild(*child);
}

bool Sprite::contains(const DisplayObject& object) const {
    const DisplayObject* node = &object;
    while (node && node != this) node = node->parent_;
    return node != nullptr;
}

DisplayObject* Sprite::findNamed(std::string_view childName) const {
    for (const auto& child : children_) {
        if (child->name == childName) return child.get();
        if (!child->contents_) continue;
        const auto& group = static_cast<const Sprite&>(*child);
        if (auto* found = group.seeThrough ? group.findNamed(childName) : nullptr) return found;
    }
    return nullptr;
}

void Sprite::throwMissing(std::string_view childName) const {
    throw std::logic_error(fmt::format("{} \"{}\" has no child \"{}\" of the expected type",
                                       typeid(*this).name(), name, childName));
}

Handle Sprite::onClick(std::string_view childName, Handler action) {
    return listen(child(childName), PointerEvent::CLICK, std::move(action));
}

void Sprite::wake() {
    for (const auto& child : Objects(children_)) {
        if (!child->awake_) child->wake();
    }
    DisplayObject::wake();
}

void Sprite::paint(Canvas& canvas, const Paint& paint) const {
    for (const auto& child : children_) child->render(canvas, paint);
}

Rect Sprite::measure(const Matrix& toSpace) const {
    // Without children this is a box of no size at the sprite's origin.
    Rect box{toSpace.tx, toSpace.ty, 0, 0};
    for (const auto& child : children_) box = box.unite(child->measure(toSpace * child->matrix()));
    return box;
}

const DisplayObject* Sprite::contentAt(Point local, bool forTouch) const {
    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        if (const auto* hit = (*child)->objectAt(local, forTouch))
            return touchChildren ? hit : this;
    }
    return nullptr;
}

}  // namespace engine
