/*
 * Draws a fixed picture as the yardstick for the game's own frames. The constructor fills one
 * texture and builds one list of triangles, so draw() only sets the GL state and submits that
 * list, and its cost hardly depends on anything but the GPU and driver.
 */
#include "bench/BareFrame.h"

#include <GLES2/gl2.h>

#include "app/Options.h"
#include "engine/core/Geometry.h"

namespace bench {
namespace {

using engine::Rect;

constexpr app::Size kWindow;
constexpr Rect kBackdrop{0, 0, 640, 960};
constexpr Rect kTile{0, 0, 46, 40};
constexpr Rect kTileSource{0, 0, 92, 80};  // the atlas has two pixels a point
constexpr int kTilesEachWay = 14;

// Two triangles, six corners, for one quad. Positions become clip coordinates: x 0 maps to -1 and
// x kWindow.width to 1, while y is turned over, since GL's y points up. Texture coordinates divide
// by the backdrop's size because the texture has exactly that size.
void addQuad(std::vector<engine::Shader::Vertex>& vertices, const Rect& to, const Rect& from) {
    for (const auto [right, down] : {engine::Point{0, 0}, {1, 0}, {0, 1}, {0, 1}, {1, 0}, {1, 1}}) {
        vertices.push_back({static_cast<float>((to.x + right * to.width) * 2 / kWindow.width - 1),
                            static_cast<float>(1 - (to.y + down * to.height) * 2 / kWindow.height),
                            static_cast<float>((from.x + right * from.width) / kBackdrop.width),
                            static_cast<float>((from.y + down * from.height) / kBackdrop.height),
                            {}});
    }
}

}  // namespace

BareFrame::BareFrame() : texture_(kBackdrop.width, kBackdrop.height) {
    engine::Bitmap pixels(texture_.width(), texture_.height());
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            pixels.at(x, y) = engine::Color::rgb(static_cast<std::uint32_t>(x * y));
        }
    }
    texture_.write(pixels, 0, 0);

    addQuad(vertices_, kBackdrop, kBackdrop);
    // Fourteen tiles of 46 by 40 cover 644 by 560, so the grid spans the backdrop's whole width.
    for (int row = 0; row < kTilesEachWay; ++row) {
        for (int column = 0; column < kTilesEachWay; ++column) {
            addQuad(vertices_, kTile.moved(column * kTile.width, row * kTile.height), kTileSource);
        }
    }
}

void BareFrame::draw() const {
    glViewport(0, 0, kWindow.width, kWindow.height);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    shader_.use();
    texture_.bind(true);
    engine::Shader::draw(vertices_);
    glFinish();
}

}  // namespace bench
