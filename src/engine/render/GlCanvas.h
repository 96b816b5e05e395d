#pragma once

#include "engine/display/Canvas.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RasterCache.h"

namespace engine {

/// Turns what the display tree draws into quads, for the length of one frame.
class GlCanvas final : public Canvas {
public:
    /// `pixelsPerPoint` is the scale of the screen.
    GlCanvas(QuadBatch& batch, RasterCache& cache, double pixelsPerPoint)
        : batch_(batch), cache_(cache), pixelsPerPoint_(pixelsPerPoint) {}

    void fill(const Paint& paint, const Rect& area, Color color) override;
    void texture(const Paint& paint, const Rect& area, const Texture& texture) override;
    void drawing(const Paint& paint, const Rect& area, const Drawing& drawing,
                 Detail detail) override;
    void text(const Paint& paint, const TextLayout& layout, const TextStyle& style,
              Detail detail) override;

    double pixelsPerPoint() const { return pixelsPerPoint_; }
    /// Of the raster from which a drawing is shown over `area` at that scale.
    int rasterWidth(const Drawing& drawing, const Rect& area, double shown, Detail detail) const;

private:
    /// The pixels a point at which to rasterise something that is shown at that scale.
    double densityFor(double shown, Detail detail) const;
    void glyphs(const Paint& paint, const TextLayout& layout, double density, double outline,
                Color color);

    QuadBatch& batch_;
    RasterCache& cache_;
    double pixelsPerPoint_;
};

}  // namespace engine
