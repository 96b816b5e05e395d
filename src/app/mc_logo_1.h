#pragma once

#include <algorithm>

#include "engine/symbol/Clip.h"
#include "framework/StageData.h"

namespace app {

/// The logo, which keeps its proportions however the stage is stretched.
class mc_logo_1 : public engine::Clip {
public:
    void _onEnterFrame() {
        using framework::StageData;
        const double even = std::min(StageData::scaleX(), StageData::scaleY());
        scaleX = even / StageData::scaleX();
        scaleY = even / StageData::scaleY();
    }
};

}  // namespace app
