#pragma once

#include "engine/display/Shape.h"
#include "engine/image/TextureAtlas.h"

namespace engine {

/// A texture, at first at its own size with its top left corner on the origin.
class Image : public Shape {
public:
    explicit Image(const Texture& first) : Shape(first.width(), first.height()), texture(first) {}

    /// Another texture is stretched over the same box.
    Texture texture;

    void paint(Canvas& canvas, const Paint& paint) const override {
        canvas.texture(paint, box(), texture);
    }
};

}  // namespace engine
