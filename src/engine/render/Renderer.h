#pragma once

#include "engine/display/Screen.h"
#include "engine/render/QuadBatch.h"
#include "engine/render/RasterCache.h"

namespace engine {

/// Draws the running app with OpenGL ES 2. Needs a current context for as long as it lives, and
/// serves one app only, whose drawings and fonts it remembers by address.
class Renderer final : public Screen {
public:
    /// `points` is the size of the stage at a scale of 1.
    Renderer(Point points, Color background) : points_(points), background_(background) {}

    /// Draws the stage and its overlay into the window, with the stage's corner at `origin`.
    void drawFrame(Point origin);
    /// The same frame, as a bitmap.
    Bitmap captureFrame();
    Bitmap capture(const DisplayObject& object, const Rect& area, int width, int height) override;

    /// Of the last frame or capture.
    int drawCalls() const { return drawCalls_; }
    const RasterCache& cache() const { return cache_; }

private:
    void drawStage(const Rect& viewport, bool topDown);
    /// Also readies the cache for that scale.
    double screenScale();

    Point points_;
    Color background_;
    QuadBatch batch_;
    RasterCache cache_;
    double cachedScale_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
