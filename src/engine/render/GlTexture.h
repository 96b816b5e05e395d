#pragma once

#include "engine/image/Bitmap.h"

namespace engine {

/// Pixels on the GPU, with alpha multiplied in.
class GlTexture {
public:
    /// Its content is undefined until written.
    GlTexture(int width, int height);
    ~GlTexture();
    GlTexture(const GlTexture&) = delete;
    GlTexture& operator=(const GlTexture&) = delete;

    /// Writes the bitmap at (x, y), and `margin` clear pixels around it.
    void write(const Bitmap& bitmap, int x, int y, int margin = 0) const;
    /// For drawing. Without `smooth` each pixel takes the nearest texel, which costs far less.
    void bind(bool smooth) const;

    unsigned id() const { return id_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    unsigned id_ = 0;
    int width_;
    int height_;
};

}  // namespace engine
