#pragma once

#include "engine/symbol/Clip.h"
#include "framework/util/TweenManager.h"

namespace ui {

/// Swells under a finger and bounces back. Its work is done by whoever hears its click.
class TouchButton : public engine::Clip {
public:
    bool isTouch() const { return isTouch_; }

    virtual void able();
    virtual void disable(bool grey = true);

protected:
    /// A subclass calls it first.
    void setUp() override;

private:
    void press();
    void release();
    /// Between two multiples of the normal scale.
    void bounce(double from, double to);

    bool isTouch_ = true;
    bool isPress = false;
    double init_sx = 1;
    double init_sy = 1;
    framework::TweenManager tm;
};

}  // namespace ui
