/*
 * Turns fills, textures, drawings and text into quads for the batch. For drawings and text, the
 * scale on screen picks a density in pixels a point, the density picks the raster's size, and the
 * cache finds or makes that raster. Axis then decides for each direction whether the raster can
 * lie on whole screen pixels, and shifts edges to suit. A raster's size is rounded to whole
 * pixels, so the density asked for and the actual one are kept apart.
 */
#include "engine/render/GlCanvas.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/image/Drawing.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"

namespace engine {
namespace {

/// One direction of a raster on its way to the screen. Shown upright at the very scale it was made
/// for, it is laid pixel on pixel, because filtering would only blur it.
class Axis {
public:
    // A scale within 0.2 percent of the density counts as equal to it. A mirrored axis has a
    // negative scale and so is not sharp.
    Axis(double scale, double skew, double offset, double density)
        : scale_(scale),
          offset_(offset),
          density_(density),
          sharp_(skew == 0 && std::abs(scale / density - 1) < 0.002) {}

    static Axis across(const Matrix& m, double density) { return {m.a, m.b, m.tx, density}; }
    static Axis down(const Matrix& m, double density) { return {m.d, m.c, m.ty, density}; }

    double snap(double local) const {
        // Rounds on the screen and converts back: with scale 2 and offset 0.5, local 3.1 falls on
        // pixel 6.7, goes to 7 and comes back as 3.25. A scale of 0 is not sharp, so it never gets
        // to the division.
        return sharp_ ? (std::round(local * scale_ + offset_) - offset_) / scale_ : local;
    }
    /// The local length of so many pixels of a raster with `actual` pixels a point.
    double span(double pixels, double actual) const {
        // A drawing 50.4 points wide at density 2 has a raster of 101 pixels. Sharp, it spans 50.5
        // points and so 101 screen pixels; otherwise it spans its true 50.4 points.
        return pixels / (sharp_ ? density_ : actual);
    }

private:
    double scale_;
    double offset_;
    double density_;
    bool sharp_;
};

/// The edges of a panel's three bands in one direction: where they go and where they come from.
struct Bands {
    Bands(const Axis& axis, double start, double length, double before, double after,
          double pixelStart, double pixelLength, double density) {
        // The cuts fall on whole texels, so that no texel is shared between two bands.
        const double first = std::round(before * density);
        const double last = std::round(after * density);
        from = {pixelStart, pixelStart + first, pixelStart + pixelLength - last,
                pixelStart + pixelLength};
        const double begin = axis.snap(start);
        const double end = axis.snap(start + length);
        // If the panel is shorter than its two outer bands, both shrink by the same factor. Bands
        // of 20 and 20 in a length of 30 give 0.75, so 15 each and nothing in the middle.
        const double squeeze = std::min((end - begin) / axis.span(first + last, density), 1.0);
        to = {begin, begin + axis.span(first, density) * squeeze,
              end - axis.span(last, density) * squeeze, end};
    }

    std::array<double, 4> to{};
    std::array<double, 4> from{};
};

Point stretchOf(const Drawing& drawing, const Rect& area) {
    // A sliced panel takes up its stretch in the middle bands, so its raster is sized as if it
    // were not stretched.
    if (drawing.slices()) return {1, 1};
    return {area.width / drawing.area().width, area.height / drawing.area().height};
}

}  // namespace

// Whole octaves away from the intended scale, so that an animation needs few rasters.
double GlCanvas::densityFor(double shown, Detail detail) const {
    constexpr double kMostEnlarged = 1.6;
    constexpr double kMostReduced = 0.45;
    constexpr double kLeastDetail = 0.1;
    // With 2 pixels a point and full detail the density starts at 2. Shown at 5, it doubles once
    // to 4, since 5 is above 3.2 but not above 6.4. Shown at 0.8, it halves to 1, but only if the
    // detail varies. A density that was just doubled is too close to the shown scale to be halved
    // again.
    double density = pixelsPerPoint_ * std::max(detail.scale, kLeastDetail);
    for (int i = 0; i < 2 && shown > density * kMostEnlarged; ++i) density *= 2;
    if (detail.varies && shown < density * kMostReduced) density /= 2;
    return density;
}

int GlCanvas::rasterWidth(const Drawing& drawing, const Rect& area, double shown,
                          Detail detail) const {
    constexpr double kLongestSide = TexturePages::kLargest - 16;  // the height is rounded up
    const Rect& natural = drawing.area();
    const Point stretch = stretchOf(drawing, area);
    // One raster serves both directions, so the larger stretch counts: 100 points at density 2,
    // stretched 1.5 by 1, ask for 300 pixels. The drawing's own limit and the size of a texture
    // page may lower that.
    const double density = std::min({densityFor(shown, detail) * std::max(stretch.x, stretch.y),
                                     pixelsPerPoint_ * drawing.mostDetail(),
                                     kLongestSide / std::max(natural.width, natural.height)});
    return std::max(static_cast<int>(std::lround(natural.width * density)), 1);
}

void GlCanvas::fill(const Paint& paint, const Rect& area, Color color) {
    batch_.add(paint, area, {}, color);
}

void GlCanvas::texture(const Paint& paint, const Rect& area, const Texture& texture) {
    batch_.add(paint, area, cache_.texture(texture), {}, texture.opaque);
}

void GlCanvas::drawing(const Paint& paint, const Rect& area, const Drawing& drawing,
                       Detail detail) {
    // Tested before the cache is asked, so that nothing is rasterised for a drawing outside the
    // clip.
    if (paint.clip.intersection(paint.matrix.apply(area)).empty()) return;
    const Rect& natural = drawing.area();
    const auto& slices = drawing.slices();
    const Point stretch = stretchOf(drawing, area);
    const double enlarged = std::max(stretch.x, stretch.y);
    const double shown = paint.matrix.scale();
    const double density = densityFor(shown, detail);
    const Region& region = cache_.drawing(drawing, rasterWidth(drawing, area, shown, detail));

    const Rect& pixels = region.pixels;
    const double actual = pixels.width / natural.width;
    // False when rasterWidth() had to settle for fewer pixels than the density calls for. Laid
    // pixel on pixel, such a raster would come out too small.
    const bool asAsked = std::abs(pixels.width - natural.width * density * enlarged) < 1;
    // An infinite density makes scale / density 0, which keeps Axis from being sharp. Unequal
    // stretches need this too, because the raster then has more pixels than fit in one of the
    // directions.
    const double sharpAt = asAsked && stretch.x == stretch.y ? density : HUGE_VAL;
    const Axis across = Axis::across(paint.matrix, sharpAt);
    const Axis down = Axis::down(paint.matrix, sharpAt);
    if (!slices) {
        // When not sharp, the width works out as natural.width * stretch.x, which is that of the
        // area. The height follows the raster's own rows, so a height that was rounded up is not
        // squashed.
        batch_.add(
            paint,
            {across.snap(area.x), down.snap(area.y), across.span(pixels.width, actual / stretch.x),
             down.span(pixels.height, actual / stretch.y)},
            region);
        return;
    }

    const Bands x(across, area.x, area.width, slices->left, slices->right, pixels.x, pixels.width,
                  actual);
    const Bands y(down, area.y, area.height, slices->top, slices->bottom, pixels.y, pixels.height,
                  actual);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            const auto cell = [&](const auto& xs, const auto& ys) {
                return Rect{xs[column], ys[row], xs[column + 1] - xs[column],
                            ys[row + 1] - ys[row]};
            };
            batch_.add(paint, cell(x.to, y.to), {region.texture, cell(x.from, y.from)});
        }
    }
}

void GlCanvas::text(const Paint& paint, const TextLayout& layout, const TextStyle& style,
                    Detail detail) {
    const double density = densityFor(paint.matrix.scale(), detail);
    // The outlines of the whole layout go first, so that no glyph's outline covers the face of its
    // neighbour.
    if (style.outline > 0) glyphs(paint, layout, density, style.outline, style.outlineColor);
    glyphs(paint, layout, density, 0, style.color);
}

void GlCanvas::glyphs(const Paint& paint, const TextLayout& layout, double density, double outline,
                      Color color) {
    constexpr double kLargestSize = 512;
    // Keeps the em of the layout within 512 pixels: size 100 at density 8 is rasterised at 5.12
    // and enlarged by the GPU.
    density = std::min(density, kLargestSize / layout.size);
    const Axis across = Axis::across(paint.matrix, density);
    const Axis down = Axis::down(paint.matrix, density);
    const auto pixelsOf = [&](double ems) {
        return std::max(static_cast<int>(std::lround(ems * layout.size * density)), 1);
    };
    for (const auto& [font, code, pen] : layout.glyphs) {
        const int size = pixelsOf(font->scale());
        const auto& [region, offset] =
            cache_.glyph(*font, code, size, outline > 0 ? pixelsOf(outline) : 0);
        // The batch paints a region without a texture as a solid rectangle, so such a glyph has to
        // be skipped.
        if (!region.texture) continue;
        // The pixel size is whole, so the density shifts a little: 12.3 points at density 2 become
        // 25 pixels, or about 2.03 a point.
        const double actual = size / (font->scale() * layout.size);
        // Only the pen is snapped. Offset and size are whole pixels already, so when sharp the
        // quad's other edges land on the pixel grid with it.
        batch_.add(
            paint,
            {across.snap(pen.x) + across.span(offset.x, actual),
             down.snap(pen.y) + down.span(offset.y, actual),
             across.span(region.pixels.width, actual), down.span(region.pixels.height, actual)},
            region, color);
    }
}

}  // namespace engine
