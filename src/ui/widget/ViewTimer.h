#pragma once

#include <optional>

#include "engine/symbol/Clip.h"

namespace ui {

/// Counts down to a moment on the server clock, and hides once that has passed.
class ViewTimer : public engine::Clip {
public:
    /// In ms since the epoch.
    void setTargteTime(double time);

protected:
    void setUp() override;

private:
    void redraw();

    std::optional<double> targetTime;
};

}  // namespace ui
