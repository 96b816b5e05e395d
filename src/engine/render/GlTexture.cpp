/*
 * Owns one RGBA texture and fills it from bitmaps. The constructor only reserves storage; write()
 * multiplies alpha into the colours and uploads them, and bind() selects the texture and its
 * filter for a draw.
 */
#include "engine/render/GlTexture.h"

#include <GLES2/gl2.h>

#include <algorithm>

namespace engine {

GlTexture::GlTexture(int width, int height) : width_(width), height_(height) {
    glGenTextures(1, &id_);
    // Besides binding, this replaces the default minifying filter, which expects mipmaps; without
    // them the texture would sample as black. OpenGL ES 2 also needs the clamping below for sides
    // that are not powers of two.
    bind(true);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::~GlTexture() {
    glDeleteTextures(1, &id_);
}

void GlTexture::bind(bool smooth) const {
    glBindTexture(GL_TEXTURE_2D, id_);
    for (const GLenum way : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
        glTexParameteri(GL_TEXTURE_2D, way, smooth ? GL_LINEAR : GL_NEAREST);
    }
}

// In bands, so that a large bitmap is never in memory twice.
void GlTexture::write(const Bitmap& bitmap, int x, int y, int margin) const {
    constexpr int kBandRows = 128;
    glBindTexture(GL_TEXTURE_2D, id_);
    // With 300 rows and a margin of 1, bands start at -1, 127 and 255, and the last has 46 rows.
    // Rows and columns in the margin are not copied into.
    for (int top = -margin; top < bitmap.height() + margin; top += kBandRows) {
        Bitmap band(bitmap.width() + 2 * margin,
                    std::min(kBandRows, bitmap.height() + margin - top));
        const int bottom = std::min(top + band.height(), bitmap.height());
        for (int row = std::max(top, 0); row < bottom; ++row) {
            const Color* from = &bitmap.at(0, row);
            std::transform(from, from + bitmap.width(), &band.at(margin, row - top), [](Color c) {
                return c * Color{c.a, c.a, c.a, 255};
            });
        }
        glTexSubImage2D(GL_TEXTURE_2D, 0, x - margin, y + top, band.width(), band.height(), GL_RGBA,
                        GL_UNSIGNED_BYTE, &band.at(0, 0));
    }
}

}  // namespace engine
