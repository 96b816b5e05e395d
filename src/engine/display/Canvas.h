#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/image/Color.h"
#include "engine/image/ColorMatrix.h"

namespace engine {

class Drawing;
struct TextLayout;
struct TextStyle;
struct Texture;

/// What an object inherits from everything above it when it is drawn.
struct Paint {
    Matrix matrix;  ///< to pixels
    double alpha = 1;
    Color tint;
    bool additive = false;
    const ColorMatrix* filter = nullptr;
    Rect clip;  ///< in pixels
};

/// The scale at which a picture or text is meant to be seen, and so is rasterised.
struct Detail {
    double scale = 1;
    bool varies = false;  ///< code shows it much smaller too, so smaller copies are worth making
};

/// What display objects draw on. The tree knows no graphics library.
class Canvas {
public:
    virtual ~Canvas() = default;

    virtual void fill(const Paint& paint, const Rect& area, Color color) = 0;
    virtual void texture(const Paint& paint, const Rect& area, const Texture& texture) = 0;
    /// A drawing with slices keeps its borders when `area` is not its own size.
    virtual void drawing(const Paint& paint, const Rect& area, const Drawing& drawing,
                         Detail detail) = 0;
    virtual void text(const Paint& paint, const TextLayout& layout, const TextStyle& style,
                      Detail detail) = 0;
};

}  // namespace engine
