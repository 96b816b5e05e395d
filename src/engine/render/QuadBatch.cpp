#include "engine/render/QuadBatch.h"

#include <GLES2/gl2.h>

#include <cmath>

namespace engine {
namespace {

GLint whole(double value) {
    return static_cast<GLint>(std::lround(value));
}

// With alpha multiplied in, a colour whose alpha is 0 adds its light: no change of blend mode.
Color vertexColor(const Paint& paint, Color color) {
    color = color * paint.tint;
    const auto alpha = static_cast<std::uint8_t>(whole(color.a * paint.alpha));
    color = color * Color{alpha, alpha, alpha, 255};
    color.a = paint.additive ? 0 : alpha;
    return color;
}

}  // namespace

void QuadBatch::begin(const Rect& viewport, bool topDown) {
    viewport_ = viewport;
    topDown_ = topDown;
    vertices_.clear();
    runs_.clear();
}

void QuadBatch::add(const Paint& paint, const Rect& area, const Region& region, Color color,
                    bool opaque) {
    if (paint.clip.intersection(paint.matrix.apply(area)).empty()) return;
    color = vertexColor(paint, color);

    State state{region.texture, std::nullopt, paint.clip, !opaque || color.a < 255};
    if (paint.filter && region.texture && !paint.additive) state.filter = *paint.filter;
    if (runs_.empty() || runs_.back().state != state) {
        runs_.push_back({state, static_cast<int>(vertices_.size())});
    }

    const double flip = topDown_ ? 1 : -1;
    const Matrix toClip =
        Matrix{2 / viewport_.width, 0, 0, 2 * flip / viewport_.height, -1, -flip} * paint.matrix;
    const Point texel = region.texture
                            ? Point{1.0 / region.texture->width(), 1.0 / region.texture->height()}
                            : Point{};
    const auto corner = [&](double right, double down) {
        const Point at =
            toClip.apply(Point{area.x + right * area.width, area.y + down * area.height});
        const Rect& from = region.pixels;
        return Vertex{static_cast<float>(at.x), static_cast<float>(at.y),
                      static_cast<float>((from.x + right * from.width) * texel.x),
                      static_cast<float>((from.y + down * from.height) * texel.y), color};
    };
    const Vertex topRight = corner(1, 0);
    const Vertex bottomLeft = corner(0, 1);
    vertices_.insert(vertices_.end(),
                     {corner(0, 0), topRight, bottomLeft, bottomLeft, topRight, corner(1, 1)});
}

int QuadBatch::end() {
    if (runs_.empty()) return 0;
    glViewport(whole(viewport_.x), whole(viewport_.y), whole(viewport_.width),
               whole(viewport_.height));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);

    const Vertex& first = vertices_.front();
    constexpr GLsizei kStride = sizeof(Vertex);
    glVertexAttribPointer(Shader::kPosition, 2, GL_FLOAT, GL_FALSE, kStride, &first.x);
    glVertexAttribPointer(Shader::kTexel, 2, GL_FLOAT, GL_FALSE, kStride, &first.u);
    glVertexAttribPointer(Shader::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, kStride, &first.color);
    for (const auto attribute : {Shader::kPosition, Shader::kTexel, Shader::kColor}) {
        glEnableVertexAttribArray(attribute);
    }

    for (std::size_t i = 0; i < runs_.size(); ++i) {
        const int end =
            i + 1 < runs_.size() ? runs_[i + 1].first : static_cast<int>(vertices_.size());
        apply(runs_[i].state);
        glDrawArrays(GL_TRIANGLES, runs_[i].first, end - runs_[i].first);
    }
    glDisable(GL_SCISSOR_TEST);
    return static_cast<int>(runs_.size());
}

void QuadBatch::apply(const State& state) const {
    const auto kind = !state.texture ? Shader::Kind::solid
                      : state.filter ? Shader::Kind::filtered
                                     : Shader::Kind::textured;
    shaders_.at(static_cast<std::size_t>(kind)).use(state.filter.value_or(ColorMatrix{}));
    if (state.texture) glBindTexture(GL_TEXTURE_2D, state.texture->id());
    (state.blend ? glEnable : glDisable)(GL_BLEND);

    const Rect& clip = state.clip;
    const GLint left = whole(clip.left()), right = whole(clip.right());
    const GLint top = whole(clip.top()), bottom = whole(clip.bottom());
    glScissor(whole(viewport_.x) + left,
              whole(viewport_.y) + (topDown_ ? top : whole(viewport_.height) - bottom),
              right - left, bottom - top);
}

}  // namespace engine
