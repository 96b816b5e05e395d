#pragma once

#include "engine/core/Geometry.h"

namespace run {

// Each adds one to the run's count, or two in double mode, and flies it from a place on the map
// to the counter.

void earnGold(engine::Point at);
void earnGem(engine::Point at);

}  // namespace run
