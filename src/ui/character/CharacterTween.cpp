/*
 * Swings the two scales of a child clip in opposite phase, with one yoyo tween for each axis. Both
 * handles are kept, so that a new start or leaving the stage can cancel the pair and put the scale
 * back to 1.
 */
#include "ui/character/CharacterTween.h"

#include "engine/core/Random.h"

namespace ui {
namespace {

constexpr double kSquash = 0.9;
constexpr double kHalfBreathSeconds = 0.3;

}  // namespace

void CharacterTween::setUp() {
    tween();
    listen(*this, engine::Event::REMOVED_FROM_STAGE, [this] { stopTween(); });
}

void CharacterTween::restart() {
    tween();
    // Frames count from 1, hence the shift of randomBelow's 0 to total - 1. A child without eyes
    // only breathes.
    if (auto* eyes = child<Sprite>("mc").find<Clip>("eyes")) {
        eyes->gotoAndPlay(engine::randomBelow(eyes->totalFrames()) + 1);
    }
}

void CharacterTween::stopTween() {
    tw1_.cancel();
    tw2_.cancel();
    child("mc").setScale(1);
}

void CharacterTween::tween() {
    stopTween();
    const auto swing = [this](double DisplayObject::*scale, double from, double to) {
        const engine::Motion motion{from, to, engine::seconds(kHalfBreathSeconds),
                                    engine::ease::regularInOut};
        return Owner::tween(child("mc"), scale, motion).yoyo();
    };
    tw1_ = swing(&DisplayObject::scaleX, kSquash, 1);
    tw2_ = swing(&DisplayObject::scaleY, 1, kSquash);
}

}  // namespace ui
