#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// Makes its child `mc` breathe: narrow and tall, then wide and short.
class CharacterTween : public engine::Clip {
public:
    /// Also blinks from a random frame, so that a crowd falls out of step.
    void restart();
    void stopTween();
    void tween();

protected:
    void setUp() override;

private:
    engine::Tween tw1_;
    engine::Tween tw2_;
};

}  // namespace ui
