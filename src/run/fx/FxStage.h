#pragma once

#include "engine/display/Sprite.h"

namespace run {

/// The banner of a new stage.
class FxStage : public engine::Sprite {
public:
    static std::shared_ptr<FxStage> create(int level);
};

}  // namespace run
