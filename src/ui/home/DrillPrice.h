#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// A drill's price tag, which turns into a tick once the drill is owned.
class DrillPrice : public engine::Clip {
public:
    /// By catalogue index.
    void init(int index);

protected:
    void setUp() override;

private:
    void update();

    int index_ = 0;
};

}  // namespace ui
