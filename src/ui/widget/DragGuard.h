#pragma once

#include <cmath>

#include "engine/display/Stage.h"

namespace ui {

/// Keeps a press that has travelled this far, in points, from ending in a click. A tap may wobble.
inline void cancelClickIfDragged(double travel) {
    constexpr double kWobble = 14;
    if (std::abs(travel) > kWobble) engine::stage().input().cancelClick();
}

}  // namespace ui
