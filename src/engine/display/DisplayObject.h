#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Canvas.h"
#include "engine/event/EventDispatcher.h"

namespace engine {

class Clip;
class Sprite;

/// A node of the display tree, always held by a shared_ptr.
///
/// Leaving the stage ends its life as an Owner: after REMOVED_FROM_STAGE has been heard, every
/// listener, timer and tween it had started is cancelled. One that comes back starts them anew.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    std::string name;
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  ///< degrees, clockwise
    Point pivot;          ///< the local point that stands at (x, y)
    double alpha = 1;
    Color tint;
    bool visible = true;
    bool touchable = true;  ///< false lets touches through it and all that it holds
    bool additive = false;
    std::optional<ColorMatrix> filter;
    std::optional<Rect> mask;  ///< in the parent's coordinates; cuts drawing and touches

    Point position() const { return {x, y}; }
    void setPosition(Point point) { x = point.x, y = point.y; }
    void setScale(double scale) { scaleX = scaleY = scale; }

    /// For walks at every frame, where a dynamic_cast would cost too much.
    virtual Clip* asClip() { return nullptr; }
    Sprite* parent() const { return parent_; }
    bool onStage() const { return onStage_; }
    /// May destroy the object, unless the caller is one of its own callbacks or holds it.
    void removeFromParent();

    /// To the parent's coordinates.
    Matrix matrix() const;
    /// To the coordinates of `space`, or to stage pixels for null.
    Matrix matrixTo(const DisplayObject* space) const;
    Point localToGlobal(Point point) const { return matrixTo(nullptr).apply(point); }
    Point globalToLocal(Point point) const { return matrixTo(nullptr).inverse().apply(point); }

    /// The box around its content, hidden children included, in the coordinates of `space`.
    Rect getBounds(const DisplayObject* space) const { return measure(matrixTo(space)); }
    /// In the parent's coordinates.
    Rect bounds() const { return measure(matrix()); }
    double width() const { return bounds().width; }
    double height() const { return bounds().height; }

    /// Whether its drawn content, however transparent, covers a point in stage pixels.
    bool hitTestPoint(Point global) const;
    /// The topmost visible object at a point of the parent; with `forTouch`, that takes touches.
    const DisplayObject* objectAt(Point point, bool forTouch) const;

    /// Sends the click that a tap on it would.
    void click();
    void render(Canvas& canvas, const Paint& inherited) const;

    /// Runs setUp() on whatever has not had it, children before parents.
    virtual void wake();
    static std::size_t countLive();

    /// Draws the content in local coordinates.
    virtual void paint(Canvas& canvas, const Paint& paint) const = 0;

protected:
    using Objects = std::vector<std::shared_ptr<DisplayObject>>;

    /// The second phase of construction: the object is shared, and its whole tree is linked.
    virtual void setUp() {}
    /// One frame of its own animation, while `animated` is set and it is on the stage.
    virtual void animate() {}
    virtual Rect measure(const Matrix& toSpace) const = 0;
    virtual const DisplayObject* contentAt(Point local, bool forTouch) const = 0;
    EventDispatcher* eventParent() const override;

    void enterStage();
    void leaveStage();

    bool animated = false;

private:
    friend class Sprite;
    friend class FramePass;
    /// Appends this object and all below it, parents first.
    void collect(Objects& out);

    Sprite* parent_ = nullptr;
    const Objects* contents_ = nullptr;  // a sprite's children, for walks that skip virtual calls
    bool onStage_ = false;
    bool awake_ = false;
};

/// Builds a display object in both its phases.
template <class T, class... Args>
std::shared_ptr<T> make(Args&&... args) {
    auto object = std::make_shared<T>(std::forward<Args>(args)...);
    object->wake();
    return object;
}

}  // namespace engine
