#pragma once

#include "engine/symbol/Clip.h"
#include "framework/util/TweenManager.h"

namespace ui {

/// Bounces and clicks when pressed. Its work is done by whoever listens for its CLICK.
class TouchButton : public engine::Clip {
public:
    void able();
    void disable(bool grey = true);
    bool isTouch() const { return isTouch_; }

protected:
    void setUp() override;

private:
    void bounce(double from, double to);

    bool isTouch_ = true;
    bool isPress_ = false;
    double init_sx = 1;
    double init_sy = 1;
    framework::TweenManager tm;
};

}  // namespace ui
