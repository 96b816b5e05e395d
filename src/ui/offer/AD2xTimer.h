#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// Counts the double-gold span down, and hides when there is none.
class AD2xTimer : public engine::Clip {
protected:
    void setUp() override;

private:
    void update();
};

}  // namespace ui
