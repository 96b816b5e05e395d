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

double Renderer::screenScale() {
    const double scale =
        std::max(stage().stageWidth() / points_.x, stage().stageHeight() / points_.y);
    if (std::exchange(cachedScale_, scale) != scale) cache_.clear();
    cache_.trim();
    return scale;
}

void Renderer::drawStage(const Rect& viewport, bool topDown) {
    GlCanvas canvas(batch_, cache_, screenScale());
    const Paint paint{.clip = {0, 0, viewport.width, viewport.height}};
    batch_.begin(viewport, topDown);
    stage().render(canvas, paint);
    stage().overlay().render(canvas, paint);
    clear(background_);
    drawCalls_ = batch_.end();
}

void Renderer::drawFrame(Point origin) {
    drawStage({origin.x, origin.y, stage().stageWidth(), stage().stageHeight()}, false);
}

Bitmap Renderer::captureFrame() {
    const Offscreen target(static_cast<int>(stage().stageWidth()),
                           static_cast<int>(stage().stageHeight()));
    drawStage(target.area(), true);
    return target.read();
}

Bitmap Renderer::capture(const DisplayObject& object, const Rect& area, int width, int height) {
    const Offscreen target(width, height);
    const Point scale{width / area.width, height / area.height};
    GlCanvas canvas(batch_, cache_, screenScale());
    batch_.begin(target.area(), true);
    object.paint(canvas, {.matrix = {scale.x, 0, 0, scale.y, -area.x * scale.x, -area.y * scale.y},
                          .clip = target.area()});
    clear(Color::rgb(0));
    drawCalls_ = batch_.end();
    return target.read();
}

}  // namespace engine
