#pragma once

#include "engine/display/Screen.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RasterCache.h"
#include "engine/render/WarmUp.h"

namespace engine {

/// Draws the running app with OpenGL ES 2. Needs a current context for as long as it lives, and
/// serves one app only, whose drawings and fonts it remembers by address.
class Renderer final : public Screen {
public:
    /// `points` is the size of the stage at a scale of 1.
    Renderer(Point points, Color background) : points_(points), background_(background) {}

    /// Draws the stage and its overlay into the window, with the stage's corner at `origin`.
    /// While the stage keeps changing its size, the rasters of the old size are stretched.
    void drawFrame(Point origin);
    /// The same frame, as a bitmap.
    Bitmap captureFrame();
    Bitmap capture(const DisplayObject& object, const Rect& area, int width, int height) override;
    /// Spends the time between frames on the app's Forecast. False when nothing is left to do.
    bool warmUp(WarmUp::Deadline deadline);

    /// Of the last frame or capture.
    int drawCalls() const { return drawCalls_; }
    const RasterCache& cache() const { return cache_; }

private:
    double screenScale() const;
    void rasteriseFor(double scale);
    void drawStage(const Rect& viewport, bool topDown);
    /// Follows the forecast, and returns a canvas for the rasters' scale.
    GlCanvas readyCanvas();

    Point points_;
    Color background_;
    QuadBatch batch_;
    RasterCache cache_;
    WarmUp warmUp_{cache_};
    double rasterScale_ = 0;
    double lastScale_ = 0;
    int framesToSettle_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
