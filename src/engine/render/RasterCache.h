#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/image/TextureAtlas.h"
#include "engine/render/TexturePages.h"

namespace engine {

class Drawing;
class Font;

/// Everything that has been put on the GPU. A drawing or glyph is rasterised once for each size,
/// and kept while there is room.
class RasterCache {
public:
    struct Glyph {
        Region region;
        Point offset;  ///< of its top left corner from the pen, in pixels
    };

    /// Forgets every raster, and makes ready for a screen of so many pixels a point.
    void reset(double screenScale);

    const Region& drawing(const Drawing& drawing, int width);
    bool holds(const Drawing& drawing, int width) const;
    /// Takes a raster that was made elsewhere.
    void keep(const Drawing& drawing, int width, const Bitmap& raster);
    const Glyph& glyph(const Font& font, char32_t code, int pixelSize, int outlinePixels);
    Region texture(const Texture& texture);

    /// Also forgets the sheets that nobody else holds.
    void beginFrame();
    bool overBudget() const { return pages_.bytes() > budget_; }
    /// Drops what has gone unused longest, but nothing that this frame has used.
    void trimToBudget();
    /// How many rasterisations and uploads there have been.
    int misses() const { return misses_; }

private:
    TexturePages pages_;
    std::size_t budget_ = 0;
    std::map<std::pair<const Drawing*, int>, Region> drawings_;
    std::map<std::tuple<const Font*, char32_t, int, int>, Glyph> glyphs_;
    std::map<std::shared_ptr<const Sheet>, GlTexture> sheets_;
    int misses_ = 0;
};

}  // namespace engine
