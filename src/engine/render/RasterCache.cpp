/*
 * Keeps drawings, glyphs and sheets on the GPU, and makes or uploads them when first asked for.
 * Drawings and glyphs share texture pages, which count towards a budget; a sheet has a texture to
 * itself and stays as long as someone else holds it. Each use of a raster marks its region, which
 * tells trimToBudget() which pages to spare.
 */
#include "engine/render/RasterCache.h"

#include <algorithm>

#include "engine/image/Drawing.h"
#include "engine/text/Font.h"

namespace engine {

void RasterCache::reset(double screenScale) {
    constexpr double kBytesAtScaleOne = 25 << 20;
    constexpr double kSmallPagesUpTo = 1.3;
    const double scale = std::max(screenScale, 1.0);
    // Grows with the screen's area: 25 MiB at scale 1 or below, 100 MiB at scale 2.
    budget_ = static_cast<std::size_t>(kBytesAtScaleOne * scale * scale);
    // The regions point into the pages replaced below, so they have to go with them. Sheets do not
    // depend on the scale and stay.
    drawings_.clear();
    glyphs_.clear();
    // No side is a power of two, like those of the other textures: a driver may build its shaders
    // anew for one that is.
    pages_ = TexturePages(scale <= kSmallPagesUpTo ? 1016 : TexturePages::kLargest);
}

const Region& RasterCache::drawing(const Drawing& drawing, int width) {
    if (!holds(drawing, width)) keep(drawing, width, drawing.rasterise(width));
    const Region& region = drawings_.at({&drawing, width});
    pages_.markUsed(region);
    return region;
}

bool RasterCache::holds(const Drawing& drawing, int width) const {
    return drawings_.contains({&drawing, width});
}

void RasterCache::keep(const Drawing& drawing, int width, const Bitmap& raster) {
    if (holds(drawing, width)) return;
    ++misses_;
    drawings_[{&drawing, width}] = pages_.add(raster);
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
    pages_.markUsed(entry->second.region);
    return entry->second;
}

Region RasterCache::texture(const Texture& texture) {
    const Sheet& sheet = *texture.sheet;
    const auto [entry, isNew] = sheets_.try_emplace(texture.sheet, sheet.width(), sheet.height());
    if (isNew) {
        ++misses_;
        entry->second.write(sheet.pixels(), 0, 0);
        // The pixels are on the GPU by now, so the sheet can let go of its copy.
        sheet.release();
    }
    return {&entry->second, texture.pixels};
}

void RasterCache::beginFrame() {
    // A count of 1 means that only the key in this map still holds the sheet.
    std::erase_if(sheets_, [](const auto& entry) { return entry.first.use_count() == 1; });
    pages_.beginFrame();
}

void RasterCache::trimToBudget() {
    // Ends when the budget is met or stalest() has no page to offer, so the cache may stay over
    // budget.
    while (const GlTexture* page = overBudget() ? pages_.stalest() : nullptr) {
        // Pages go as a whole, so all entries on this one are removed first; any left would point
        // to a texture that is gone.
        std::erase_if(drawings_, [&](const auto& entry) { return entry.second.texture == page; });
        std::erase_if(glyphs_,
                      [&](const auto& entry) { return entry.second.region.texture == page; });
        pages_.drop(*page);
    }
}

}  // namespace engine
