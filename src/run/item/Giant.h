#pragma once

#include "run/item/TimedItem.h"

namespace run {

/// Makes the pet big and unstoppable, under a hail of blocks to smash.
class Giant : public TimedItem<Giant> {
public:
    Giant() : TimedItem(GIANT, "img_item_giant") {}

    static TimedMode& mode();
    /// Ends the mode now, as if its time were up.
    static void modeOff(PetGpu& pet) { mode().modeOff(pet); }
    /// Sends INIT each time the mode is turned on, and COMPLETE when its time is up.
    static engine::EventDispatcher& dispatcher();
};

}  // namespace run
