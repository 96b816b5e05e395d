/*
 * Hangs scripts on single frames, to choose what a clip plays next or to tell its parent. Where a
 * script makes no jump, the clip plays on.
 */
#include "ui/character/PetMotions.h"

#include "engine/core/Random.h"

namespace ui {
namespace {

constexpr int kCheerLanding = 18;
constexpr int kWaveEnd = 140;
constexpr int kHopLanding = 157;
constexpr int kShowOffEnd = 260;
constexpr int kThrustEnd = 13;

bool tossCoin() {
    return engine::randomBelow(2) != 0;
}

}  // namespace

void happy_jump_56::setUp() {
    script(kCheerLanding, [this] {
        // It loops two times in three, so the mean is 1 / (1/3) = 3 hops.
        if (engine::randomBelow(3) != 0) gotoAndPlay("loop");
    });
}

void pet_motion_98::setUp() {
    const auto chooseNext = [this] { gotoAndPlay(tossCoin() ? "jump" : "hand"); };
    script(kWaveEnd, chooseNext);
    script(kHopLanding, [this] {
        // Tails lets the clip run on past the landing.
        if (tossCoin()) gotoAndPlay("jump");
    });
    script(kShowOffEnd, chooseNext);
}

void player_drill_push_64::setUp() {
    script(kThrustEnd, [this] {
        if (parent()) parent()->dispatchEvent(DRILL_COMPLETE);
    });
}

}  // namespace ui
