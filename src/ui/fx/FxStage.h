#pragma once

#include <memory>

#include "engine/symbol/Clip.h"

namespace ui {

/// A stage banner on the vector list.
class FxStage : public engine::Clip {
public:
    static std::shared_ptr<FxStage> create(int level);
};

}  // namespace ui
