#pragma once

#include <string_view>

#include "engine/display/DisplayObject.h"

namespace engine {

/// A display object that owns others and draws them in order, the last on top.
class Sprite : public DisplayObject {
public:
    Sprite() { contents_ = &children_; }
    ~Sprite() override;

    /// False: touches on its children are its own.
    bool touchChildren = true;
    /// True for a mere grouping: its children are found, and named, as if they were the parent's.
    bool seeThrough = false;

    /// Puts it on top. Moving an object within the stage sends no events.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child) {
        addChildAt(child, children_.size());
        return child;
    }
    void addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    void removeChild(DisplayObject& child);
    void removeChildren();

    const Objects& children() const { return children_; }
    bool contains(const DisplayObject& object) const;

    /// The child of that name and type, or null.
    template <class T = DisplayObject>
    T* find(std::string_view childName) const {
        return dynamic_cast<T*>(findNamed(childName));
    }
    /// For a child that must be there.
    template <class T = DisplayObject>
    T& child(std::string_view childName) const {
        T* found = find<T>(childName);
        if (!found) throwMissing(childName);
        return *found;
    }

    /// Calls `action` at each click on a child, for as long as this sprite is on the stage.
    Handle onClick(std::string_view childName, Handler action);

    void wake() override;
    void paint(Canvas& canvas, const Paint& paint) const override;

protected:
    Rect measure(const Matrix& toSpace) const override;
    const DisplayObject* contentAt(Point local, bool forTouch) const override;

    // The two halves of addChildAt, so that several children can be linked before any wakes.
    void link(std::shared_ptr<DisplayObject> child, std::size_t index);
    void welcome(DisplayObject& child);

private:
    void unlink(const DisplayObject& child);
    DisplayObject* findNamed(std::string_view childName) const;
    [[noreturn]] void throwMissing(std::string_view childName) const;

    Objects children_;
};

}  // namespace engine
