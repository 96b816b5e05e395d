/*
 * Recolours the backdrop when the stage rises, and brightens it while the glow is on.
 * LevelManager's CHANGE leads to onChange(), which puts a colour filter on img; before the first
 * CHANGE no filter is set here. fxOn() and fxOff() attach and detach fx, and paint() reads from
 * its parent whether to glow.
 */
#include "run/BackgroundGpu.h"

#include <algorithm>
#include <array>

#include "engine/display/Quad.h"
#include "framework/StageData.h"
#include "run/LevelManager.h"
#include "run/Pictures.h"

namespace run {

namespace {

struct Colouring {
    double hue = 0;  ///< degrees
    double contrast = 0;
    double brightness = 0;
};

/// By stage, from 1. The last one stays.
constexpr std::array<Colouring, 7> kColourings{
    {{}, {-60}, {-120}, {-160}, {170}, {150, 0.3}, {150, 0.3, -0.1}}};

constexpr double kGlowAlpha = 0.85;

}  // namespace

void BackgroundGpu::setUp() {
    img = addChild(picture("bg_drill", 4));
    listen(LevelManager::dispatch(), engine::Event::CHANGE, [this] { onChange(); });
}

void BackgroundGpu::onChange() {
    using engine::ColorMatrix;
    // Stages past the seventh keep the last look: stage 9 is clamped to 7 and reads index 6. The
    // lower bound covers the 0 that getLevel() gives before the first update.
    const int stage = std::clamp<int>(LevelManager::getLevel(), 1, kColourings.size());
    const Colouring& look = kColourings[stage - 1];
    img->filter = ColorMatrix::hue(look.hue / 180)
                      .then(ColorMatrix::contrast(look.contrast))
                      .then(ColorMatrix::brightness(look.brightness));
}

void BackgroundGpu::fxOn() {
    using framework::StageData;
    if (!fx) {
        fx = engine::make<engine::Quad>(StageData::stageWidth, StageData::stageHeight,
                                        engine::Color{});
        fx->additive = true;
    }
    fx->tween(*fx, &DisplayObject::alpha,
              {0, kGlowAlpha, engine::seconds(1), engine::ease::regularOut});
    addChild(fx);
}

void BackgroundGpu::fxOff() {
    // The quad is kept for the next fxOn(); having no parent is what sends paint() back to the
    // ordinary path.
    if (fx) fx->removeFromParent();
}

// Adding white is the same as brightening, which saves a second pass over the whole screen.
void BackgroundGpu::paint(engine::Canvas& canvas, const engine::Paint& paint) const {
    // A filter handed in takes the ordinary path, because glowing.filter would replace it.
    if (!fx || !fx->parent() || paint.filter) return Sprite::paint(canvas, paint);
    const auto glow = engine::ColorMatrix::brightness(fx->alpha);
    engine::Paint glowing = paint;
    glowing.filter = &glow;
    img->render(canvas, glowing);
}

}  // namespace run
