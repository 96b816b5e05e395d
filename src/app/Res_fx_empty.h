#pragma once

#include "engine/symbol/Clip.h"

namespace app {

/// An effect that plays once and is gone.
class Res_fx_empty : public engine::Clip {
    static constexpr int kLastFrame = 6;

    void setUp() override {
        script(kLastFrame, [this] {
            stop();
            removeFromParent();
        });
    }
};

}  // namespace app
