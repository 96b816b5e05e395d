#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/display/Canvas.h"
#include "engine/render/Shader.h"
#include "engine/render/TexturePages.h"

namespace engine {

/// Gathers quads into runs that share their GPU state, and draws each run with one call.
class QuadBatch {
public:
    /// `viewport` is in the framebuffer's own pixels. With `topDown` the first row of the
    /// framebuffer is the top of the picture, as a bitmap wants it.
    void begin(const Rect& viewport, bool topDown);
    /// A region with no texture is a solid colour. An opaque one need not be blended.
    /// Outside begin() and end() it is dropped.
    void add(const Paint& paint, const Rect& area, const Region& region, Color color = {},
             bool opaque = false);
    /// Draws what was gathered and returns the number of calls it took.
    int end();
    /// Drivers finish a shader only when it first draws in a given state, which takes frames.
    /// This draws nothing in the next such state; false when it has been through them all.
    bool rehearse();

private:
    struct State {
        const GlTexture* texture = nullptr;
        std::optional<ColorMatrix> filter;
        Rect clip;
        bool blend = true;
        bool smooth = true;

        bool operator==(const State&) const = default;
    };
    struct Run {
        State state;
        std::vector<Shader::Vertex> vertices;
        std::vector<Rect> covered;  ///< by each quad, in pixels
    };

    /// Spares the runs so far the pixels that an opaque quad is about to cover.
    void cutAway(const Rect& hidden);
    Run& runFor(const State& state, const Rect& covered);
    void apply(const State& state) const;

    std::array<Shader, 4> shaders_{Shader(Shader::Kind::solid), Shader(Shader::Kind::textured),
                                   Shader(Shader::Kind::filtered),
                                   Shader(Shader::Kind::filteredOpaque)};
    std::vector<Run> runs_;  // those past runCount_ are kept for their memory
    std::size_t runCount_ = 0;
    Rect viewport_;
    bool topDown_ = false;
    bool open_ = false;
    std::size_t rehearsed_ = 0;
};

}  // namespace engine
