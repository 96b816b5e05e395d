#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// A drill's power and speed, on bars that run from the first drill's to the last one's.
class DrillMeter : public engine::Clip {
public:
    static constexpr unsigned min_pow = 21;
    static constexpr unsigned min_bps = 5;

    /// By catalogue index.
    void init(int index);

protected:
    void setUp() override;
};

}  // namespace ui
