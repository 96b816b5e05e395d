/*
 * Draws the stage or a single display object through one quad batch, either into the current
 * framebuffer or into an offscreen one that is read back as a bitmap. Each drawing opens the
 * batch, paints, clears the target and ends the batch, in that order. The raster cache and the
 * warm-up share one raster scale, and both start afresh when it changes. readyCanvas() has to come
 * before painting, since it settles that scale and prepares what a new forecast calls certain.
 */
#include "engine/render/Renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>

#include "engine/display/Stage.h"
#include "engine/render/GlCanvas.h"

namespace engine {
namespace {

void clear(Color color) {
    const auto share = [](std::uint8_t channel) { return static_cast<float>(channel) / 255; };
    glClearColor(share(color.r), share(color.g), share(color.b), 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Takes all drawing for as long as it lives.
class Offscreen {
public:
    Offscreen(int width, int height) : texture_(width, height) {
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_.id(),
                               0);
    }
    // Deleting the bound framebuffer makes GL fall back to framebuffer 0. A different framebuffer
    // bound before is not restored.
    ~Offscreen() { glDeleteFramebuffers(1, &framebuffer_); }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    Rect area() const {
        return {0, 0, static_cast<double>(texture_.width()),
                static_cast<double>(texture_.height())};
    }
    Bitmap read() const {
        Bitmap bitmap(texture_.width(), texture_.height());
        glReadPixels(0, 0, bitmap.width(), bitmap.height(), GL_RGBA, GL_UNSIGNED_BYTE,
                     &bitmap.at(0, 0));
        return bitmap;
    }

private:
    GlTexture texture_;
    GLuint framebuffer_ = 0;
};

}  // namespace

// The larger ratio wins, so rasters are not too coarse along either axis: 400 by 300 points on an
// 800 by 450 stage give 2 and 1.5, hence 2.
double Renderer::screenScale() const {
    return std::max(stage().stageWidth() / points_.x, stage().stageHeight() / points_.y);
}

void Renderer::rasteriseFor(double scale) {
    if (std::exchange(rasterScale_, scale) == scale) return;
    cache_.reset(scale);
    warmUp_.startOver();
}

GlCanvas Renderer::readyCanvas() {
    // Zero means that no scale has been chosen yet.
    if (rasterScale_ == 0) rasteriseFor(screenScale());
    GlCanvas canvas(batch_, cache_, rasterScale_);
    if (warmUp_.takeNewForecast()) warmUp_.prepareCertain(canvas);
    return canvas;
}

void Renderer::drawStage(const Rect& viewport, bool topDown) {
    cache_.beginFrame();
    GlCanvas canvas = readyCanvas();
    const Paint paint{.clip = {0, 0, viewport.width, viewport.height}};
    batch_.begin(viewport, topDown);
    stage().render(canvas, paint);
    stage().overlay().render(canvas, paint);
    // glClear wipes whatever the target already holds, so painting must not have reached it before
    // this point.
    clear(background_);
    drawCalls_ = batch_.end();

    if (!cache_.overBudget()) return;
    warmUp_.prepareCertain(canvas);  // counts as a use, and so keeps it
    cache_.trimToBudget();
}

void Renderer::drawFrame(Point origin) {
    constexpr int kFramesToSettle = 15;
    const double scale = screenScale();
    // A change of scale restarts the count, and the same call already takes it to 14. The rasters
    // are therefore remade on the 15th frame of a steady scale, and a continuous resize never gets
    // that far.
    if (std::exchange(lastScale_, scale) != scale) framesToSettle_ = kFramesToSettle;
    if (framesToSettle_ > 0 && --framesToSettle_ == 0) rasteriseFor(scale);
    drawStage({origin.x, origin.y, stage().stageWidth(), stage().stageHeight()}, false);
}

Bitmap Renderer::captureFrame() {
    const Offscreen target(static_cast<int>(stage().stageWidth()),
                           static_cast<int>(stage().stageHeight()));
    // A capture does not wait for the scale to settle.
    rasteriseFor(screenScale());
    drawStage(target.area(), true);
    return target.read();
}

Bitmap Renderer::capture(const DisplayObject& object, const Rect& area, int width, int height) {
    const Offscreen target(width, height);
    const Point scale{width / area.width, height / area.height};
    GlCanvas canvas = readyCanvas();
    batch_.begin(target.area(), true);
    // Moves the area's corner to the bitmap's: with x 10 and width 50 on 100 pixels the scale is 2
    // and the shift -20, so 10 lands on 0 and 60 on 100.
    object.paint(canvas, {.matrix = {scale.x, 0, 0, scale.y, -area.x * scale.x, -area.y * scale.y},
                          .clip = target.area()});
    clear(Color::rgb(0));
    drawCalls_ = batch_.end();
    return target.read();
}

bool Renderer::warmUp(WarmUp::Deadline deadline) {
    if (batch_.rehearse()) return true;
    GlCanvas canvas = readyCanvas();
    return warmUp_.prepareLikely(canvas, deadline);
}

}  // namespace engine
