#pragma once

#include "run/item/TimedItem.h"

namespace run {

/// Pulls the pick-ups nearby toward the pet.
class Magnet : public TimedItem<Magnet> {
public:
    Magnet() : TimedItem(MAGNET, "img_item_magnet") {}

    static TimedMode& mode();
    /// One frame of the pull, if the mode is on.
    static void action(const PetGpu& pet);

protected:
    void setUp() override;
};

}  // namespace run
