#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// A bar drawn by its frames: the first is full, the last empty.
class UIBar : public engine::Clip {
public:
    /// Fills it without redrawing.
    void init(unsigned maximum);
    /// Shows the value at once.
    void setValue(double newValue);

    double value() const { return value_; }
    /// Glides there, sending CHANGE at each step and COMPLETE at the end.
    void value(double newValue);

    double rate = 0.01;  ///< seconds added to the glide

protected:
    void setUp() override { stop(); }

private:
    static constexpr double kDefaultMaximum = 100;

    void show(double shown);

    double value_max = kDefaultMaximum;
    double value_tmp = kDefaultMaximum;
    double value_ = kDefaultMaximum;
    engine::Tween tw_time;
};

}  // namespace ui
