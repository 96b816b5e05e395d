#pragma once

#include "engine/display/Sprite.h"

namespace run {

/// Something caught, on its way to the gold counter.
class TwBase : public engine::Sprite {
protected:
    /// Puts it on the map and sends it off.
    void launch(engine::Point from);
    /// Flies to a place on the map, and leaves.
    void tw(engine::Point to);
};

}  // namespace run
