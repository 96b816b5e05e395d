#pragma once

#include "engine/display/Shape.h"

namespace engine {

/// A box of one colour. A transparent one is a hit area.
class Quad : public Shape {
public:
    Quad(double width, double height, Color fill) : Shape(width, height), color(fill) {}

    Color color;

    void paint(Canvas& canvas, const Paint& paint) const override {
        if (color.a > 0) canvas.fill(paint, box(), color);
    }
};

}  // namespace engine
