#include "engine/render/RasterCache.h"

#include <algorithm>
#include <cmath>

#include "engine/image/Drawing.h"
#include "engine/text/Font.h"

namespace engine {

const Region& RasterCache::drawing(const Drawing& drawing, double pixelsPerPoint) {
    const Rect& area = drawing.area();
    pixelsPerPoint =
        std::min(pixelsPerPoint, (TexturePages::kLargest - 16) / std::max(area.width, area.height));
    const long width = std::max(std::lround(area.width * pixelsPerPoint), 1L);
    const auto [entry, isNew] = drawings_.try_emplace({&drawing, width});
    if (isNew) {
        ++misses_;
        entry->second = pages_.add(drawing.rasterise(static_cast<int>(width)));
    }
    return entry->second;
}

const RasterCache::Glyph& RasterCache::glyph(const Font& font, char32_t code, int pixelSize,
                                             int outlinePixels) {
    const auto [entry, isNew] = glyphs_.try_emplace({&font, code, pixelSize, outlinePixels});
    if (isNew) {
        ++misses_;
        const Font::Glyph made = font.rasterise(code, pixelSize, outlinePixels);
        entry->second = {pages_.add(made.bitmap),
                         {static_cast<double>(made.left), static_cast<double>(made.top)}};
    }
    return entry->second;
}

Region RasterCache::texture(const Texture& texture) {
    const Bitmap& sheet = *texture.sheet;
    const auto [entry, isNew] = sheets_.try_emplace(texture.sheet, sheet.width(), sheet.height());
    if (isNew) {
        ++misses_;
        entry->second.write(sheet, 0, 0);
    }
    return {&entry->second, texture.pixels};
}

void RasterCache::trim() {
    constexpr std::size_t kMostPages = 8;
    std::erase_if(sheets_, [](const auto& entry) { return entry.first.use_count() == 1; });
    if (pages_.count() > kMostPages) clear();
}

void RasterCache::clear() {
    drawings_.clear();
    glyphs_.clear();
    pages_.clear();
}

}  // namespace engine
