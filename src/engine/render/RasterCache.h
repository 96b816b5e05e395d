#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/image/TextureAtlas.h"
#include "engine/render/TexturePages.h"

namespace engine {

class Drawing;
class Font;

/// Everything that has been put on the GPU. A drawing or glyph is rasterised once for each size.
class RasterCache {
public:
    struct Glyph {
        Region region;
        Point offset;  ///< of its top left corner from the pen, in pixels
    };

    const Region& drawing(const Drawing& drawing, double pixelsPerPoint);
    const Glyph& glyph(const Font& font, char32_t code, int pixelSize, int outlinePixels);
    Region texture(const Texture& texture);

    /// Between frames: forgets bitmaps that are gone, and starts afresh when too much is held.
    void trim();
    void clear();
    /// How many rasterisations and uploads there have been.
    int misses() const { return misses_; }

private:
    TexturePages pages_;
    std::map<std::pair<const Drawing*, long>, Region> drawings_;
    std::map<std::tuple<const Font*, char32_t, int, int>, Glyph> glyphs_;
    std::map<std::shared_ptr<const Bitmap>, GlTexture> sheets_;
    int misses_ = 0;
};

}  // namespace engine
