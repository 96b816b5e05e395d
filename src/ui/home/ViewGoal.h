#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// The gem box's bar. Sends COMPLETE whenever it crosses the goal, up or down.
class ViewGoal : public engine::Clip {
public:
    /// The bar on the stage, or null.
    static ViewGoal* getInstance();
    /// The experience that a bar last moved to; -1 before the first bar since launch.
    static double& prev_exp();

    /// Moves to the player's experience.
    void update();

protected:
    void setUp() override;

private:
    void draw(double value);

    engine::Tween tw;
    bool isComplete = false;
};

}  // namespace ui
