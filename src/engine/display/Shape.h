#pragma once

#include "engine/display/DisplayObject.h"

namespace engine {

/// A leaf of the display tree that fills a box.
class Shape : public DisplayObject {
public:
    double boxWidth = 0;
    double boxHeight = 0;
    Point anchor;  ///< where the origin lies in the box, from (0, 0) to (1, 1)

    void centre() { anchor = {0.5, 0.5}; }
    Rect box() const { return {-anchor.x * boxWidth, -anchor.y * boxHeight, boxWidth, boxHeight}; }

protected:
    Shape() = default;
    Shape(double width, double height) : boxWidth(width), boxHeight(height) {}

    Rect measure(const Matrix& toSpace) const override { return toSpace.apply(box()); }
    const DisplayObject* contentAt(Point local, bool /*forTouch*/) const override {
        return box().contains(local) ? this : nullptr;
    }
};

}  // namespace engine
