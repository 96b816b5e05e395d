#pragma once

#include "framework/util/TweenManager.h"

namespace engine {
class Clip;
}

namespace run {

/// Makes a pet's clip breathe, until the clip leaves the stage.
class PetGpuTween {
public:
    explicit PetGpuTween(engine::Clip& clip);

    void restart();

private:
    engine::Clip& clip_;
    framework::TweenManager tweens_;
};

}  // namespace run
