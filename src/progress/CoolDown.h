#pragma once

#include <optional>

#include "framework/SaveObject.h"

namespace progress {

/// A wait on the server clock whose start is saved. Turning that clock back starts it over.
class CoolDown {
public:
    using Start = std::optional<double> framework::SaveObject::*;

    explicit CoolDown(Start start) : start_(start) {}

    bool everStarted() const;
    void restart() const;
    /// What is left of a wait of that length, in ms: 0 or less once it is over.
    double left(double length);

private:
    void store(double start) const;

    Start start_;
    std::optional<double> save_time_now;  // the server time at the previous query
};

}  // namespace progress
