#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// Claims the full gem box.
class LineBox : public engine::Clip {
protected:
    void setUp() override;
};

}  // namespace ui
