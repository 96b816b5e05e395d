#pragma once

#include "run/item/TimedItem.h"

namespace run {

/// Makes the drill twice as fast.
class Powerup : public TimedItem<Powerup> {
public:
    Powerup() : TimedItem(POWERUP, "img_item_powerup") {}

    static TimedMode& mode();
};

}  // namespace run
