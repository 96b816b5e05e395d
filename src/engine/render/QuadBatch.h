#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/display/Canvas.h"
#include "engine/render/Shader.h"
#include "engine/render/TexturePages.h"

namespace engine {

/// Gathers quads, and draws them with one call for each run that shares its GPU state.
class QuadBatch {
public:
    /// `viewport` is in the framebuffer's own pixels. With `topDown` the first row of the
    /// framebuffer is the top of the picture, as a bitmap wants it.
    void begin(const Rect& viewport, bool topDown);
    /// A region with no texture is a solid colour. An opaque one need not be blended.
    void add(const Paint& paint, const Rect& area, const Region& region, Color color = {},
             bool opaque = false);
    /// Draws what was gathered and returns the number of calls it took.
    int end();

private:
    struct Vertex {
        float x, y;
        float u, v;
        Color color;
    };
    struct State {
        const GlTexture* texture;
        std::optional<ColorMatrix> filter;
        Rect clip;
        bool blend;

        bool operator==(const State&) const = default;
    };
    struct Run {
        State state;
        int first;
    };
    void apply(const State& state) const;

    std::array<Shader, 3> shaders_{Shader(Shader::Kind::solid), Shader(Shader::Kind::textured),
                                   Shader(Shader::Kind::filtered)};
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    Rect viewport_;
    bool topDown_ = false;
};

}  // namespace engine
