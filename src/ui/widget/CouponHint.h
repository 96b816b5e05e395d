#pragma once

#include "engine/core/Random.h"
#include "engine/symbol/Clip.h"

namespace ui {

/// Shows one of its frames at random, and another every few seconds.
class CouponHint : public engine::Clip {
protected:
    void setUp() override {
        shuffle();
        every(kShuffleMs, [this] { shuffle(); });
    }

private:
    static constexpr double kShuffleMs = 5000;

    void shuffle() { gotoAndStop(engine::randomBelow(totalFrames()) + 1); }
};

}  // namespace ui
