/*
 * Collects a frame's quads and draws them in few calls. Between begin() and end(), add() works out
 * a quad's colour, GPU state and corners, and runFor() finds a run with that state which the quad
 * can join without changing what lies on top of what. end() then applies each run's state and
 * draws its vertices in order. Large quads get extra care: they go without blending or smoothing
 * where the picture allows it, and opaque ones trim the clips of the runs beneath them.
 */
#include "engine/render/QuadBatch.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <span>

namespace engine {
namespace {

/// From this share of the screen on, cheaper pixels are worth a draw call of their own.
constexpr double kLargeShare = 0.1;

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

bool isUpright(const Matrix& matrix) {
    return matrix.b == 0 && matrix.c == 0;
}

bool liesPixelOnPixel(const Matrix& matrix, const Rect& shown, const Rect& source) {
    const auto same = [](double a, double b) { return std::abs(a - b) < 0.01; };
    return isUpright(matrix) && same(shown.width, source.width) &&
           same(shown.height, source.height) && same(shown.x, std::round(shown.x)) &&
           same(shown.y, std::round(shown.y));
}

}  // namespace

void QuadBatch::begin(const Rect& viewport, bool topDown) {
    viewport_ = viewport;
    topDown_ = topDown;
    runCount_ = 0;
    open_ = true;
}

void QuadBatch::add(const Paint& paint, const Rect& area, const Region& region, Color color,
                    bool opaque) {
    const Rect shown = paint.matrix.apply(area);
    const Rect covered = paint.clip.intersection(shown);
    if (!open_ || covered.empty()) return;
    color = vertexColor(paint, color);

    State state{.texture = region.texture, .clip = paint.clip};
    if (paint.filter && region.texture && !paint.additive) state.filter = *paint.filter;
    // In a viewport of 1000 by 500 this starts at 50000 pixels. Smaller quads keep blending and
    // smoothing on, so that they can share runs.
    if (covered.width * covered.height >= viewport_.width * viewport_.height * kLargeShare) {
        // A tint, a fade or additive paint changes the vertex colour from the default, and then
        // even an opaque texture has to be blended.
        state.blend = !opaque || color != Color{};
        state.smooth =
            (state.filter && state.blend) || !liesPixelOnPixel(paint.matrix, shown, region.pixels);
        // The bounds of a turned quad include corners it does not paint, so only an upright one
        // may hide others. This has to come before runFor(), or the quad would trim its own run.
        if (!state.blend && isUpright(paint.matrix)) cutAway(covered);
    }

    const double flip = topDown_ ? 1 : -1;
    // Maps pixels to the range -1 to 1: in a width of 800, x 0, 400 and 800 become -1, 0 and 1.
    // Row 0 goes to 1, or to -1 when topDown_ is set. The viewport's own offset is left to
    // glViewport.
    const Matrix toClip =
        Matrix{2 / viewport_.width, 0, 0, 2 * flip / viewport_.height, -1, -flip} * paint.matrix;
    const Point texel = region.texture
                            ? Point{1.0 / region.texture->width(), 1.0 / region.texture->height()}
                            : Point{};
    const auto corner = [&](double right, double down) {
        const Point at =
            toClip.apply(Point{area.x + right * area.width, area.y + down * area.height});
        const Rect& from = region.pixels;
        return Shader::Vertex{static_cast<float>(at.x), static_cast<float>(at.y),
                              static_cast<float>((from.x + right * from.width) * texel.x),
                              static_cast<float>((from.y + down * from.height) * texel.y), color};
    };
    const auto topRight = corner(1, 0);
    const auto bottomLeft = corner(0, 1);
    Run& run = runFor(state, covered);
    run.vertices.insert(run.vertices.end(),
                        {corner(0, 0), topRight, bottomLeft, bottomLeft, topRight, corner(1, 1)});
    run.covered.push_back(covered);
}

// A clip must stay a rectangle, so only a band along its lower edge can go.
void QuadBatch::cutAway(const Rect& hidden) {
    // A trimmed run no longer equals the state of a later quad with the full clip, so that quad
    // gets another run and is not cut off.
    for (Run& run : std::span(runs_).first(runCount_)) {
        Rect& clip = run.state.clip;
        if (hidden.left() <= clip.left() && hidden.right() >= clip.right() &&
            hidden.bottom() >= clip.bottom()) {
            // Rounding up keeps the row that is only partly hidden: a clip from 0 to 100 under a
            // quad from 60.4 down keeps 61 rows. If the quad starts above the clip, nothing is
            // left.
            clip.height = std::clamp(std::ceil(hidden.top()) - clip.top(), 0.0, clip.height);
        }
    }
}

// A quad may go ahead of the runs that it does not overlap. It joins the first of its own kind
// that it can reach, which leaves the most room for what will lie on top of it.
QuadBatch::Run& QuadBatch::runFor(const State& state, const Rect& covered) {
    const auto overlaps = [&](const Rect& other) { return other.touches(covered); };
    Run* found = nullptr;
    // Goes from the newest run to the oldest. The state is compared before the overlap, since a
    // quad may join a run that it overlaps: within a run the later quad is drawn on top. Beyond
    // that run it may not go, or it would slip beneath what it should cover.
    for (std::size_t i = runCount_; i-- > 0;) {
        Run& run = runs_[i];
        if (run.state == state) found = &run;
        if (std::any_of(run.covered.rbegin(), run.covered.rend(), overlaps)) break;
    }
    if (found) return *found;

    if (runCount_ == runs_.size()) runs_.emplace_back();
    Run& run = runs_[runCount_++];
    run.state = state;
    run.vertices.clear();
    run.covered.clear();
    return run;
}

int QuadBatch::end() {
    glViewport(whole(viewport_.x), whole(viewport_.y), whole(viewport_.width),
               whole(viewport_.height));
    // Colours arrive with alpha multiplied in, so the source is taken whole and only the
    // background is scaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    for (const Run& run : std::span(runs_).first(runCount_)) {
        apply(run.state);
        Shader::draw(run.vertices);
    }
    glDisable(GL_SCISSOR_TEST);
    open_ = false;
    return static_cast<int>(runCount_);
}

bool QuadBatch::rehearse() {
    // These are the textured states that add() can produce, apart from texture and clip. The
    // eighth combination, a filter with blending but no smoothing, is ruled out there; a change to
    // that rule needs a change here.
    static constexpr std::array<State, 7> kTextured{
        {{},
         {.smooth = false},
         {.blend = false},
         {.blend = false, .smooth = false},
         {.filter = ColorMatrix{}},
         {.filter = ColorMatrix{}, .blend = false},
         {.filter = ColorMatrix{}, .blend = false, .smooth = false}}};
    if (rehearsed_ == kTextured.size()) return false;
    const GlTexture texture(3, 3);
    State state = kTextured.at(rehearsed_++);
    state.texture = &texture;
    apply(state);
    // Three equal corners make a triangle without area, so the driver gets a real draw call but no
    // pixel changes.
    Shader::draw(std::array<Shader::Vertex, 3>{});
    return true;
}

void QuadBatch::apply(const State& state) const {
    using enum Shader::Kind;
    const auto kind = !state.texture  ? solid
                      : !state.filter ? textured
                      : state.blend   ? filtered
                                      : filteredOpaque;
    // The value of the kind is the index, so shaders_ has to list its shaders in the order of the
    // enumerators.
    shaders_.at(static_cast<std::size_t>(kind)).use(state.filter.value_or(ColorMatrix{}));
    if (state.texture) state.texture->bind(state.smooth);
    (state.blend ? glEnable : glDisable)(GL_BLEND);

    const Rect& clip = state.clip;
    // Edges are rounded, not sizes, so that clips which share an edge still meet. GL counts rows
    // from the bottom: in a height of 600, a clip from 100 to 250 starts at 350 unless topDown_ is
    // set.
    const GLint left = whole(clip.left()), right = whole(clip.right());
    const GLint top = whole(clip.top()), bottom = whole(clip.bottom());
    glScissor(whole(viewport_.x) + left,
              whole(viewport_.y) + (topDown_ ? top : whole(viewport_.height) - bottom),
              right - left, bottom - top);
}

}  // namespace engine
