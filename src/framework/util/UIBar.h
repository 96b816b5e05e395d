#pragma once

#include "engine/symbol/Clip.h"

namespace framework {

/// A vertical gauge.
class UIBar : public engine::Clip {
public:
    UIBar() { init(kDefaultMaximum); }

    void init(double maximum);
    /// Shows the value at once.
    void setValue(double newValue);

    double value() const { return value_; }
    /// Glides there, sending TimeBarEvent's CHANGE at each step and COMPLETE at the end.
    void value(double newValue);

private:
    static constexpr double kDefaultMaximum = 100;

    void show(double shown);
    void send(engine::EventType type);

    double value_max = 0;
    double value_ = 0;
    double value_tmp = 0;
    engine::Tween glide_;
};

}  // namespace framework
