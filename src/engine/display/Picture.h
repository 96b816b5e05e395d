#pragma once

#include "engine/display/Shape.h"

namespace engine {

/// An SVG drawing, placed by its viewBox. One with slices stretches to its box as a panel.
class Picture : public Shape {
public:
    Picture(std::shared_ptr<const Drawing> drawing, Detail detail);

    void paint(Canvas& canvas, const Paint& paint) const override;

protected:
    const DisplayObject* contentAt(Point local, bool forTouch) const override;

private:
    std::shared_ptr<const Drawing> drawing_;
    Detail detail_;
};

}  // namespace engine
