#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// Pulses without end, to draw the eye.
class CircleButton : public engine::Clip {
public:
    /// Freezes the pulse at its current scale.
    virtual void stop();
    virtual void tween();

protected:
    void setUp() override;

private:
    engine::Tween pulse_;
    double sx = 1;
    double sy = 1;
};

}  // namespace ui
