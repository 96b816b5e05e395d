#pragma once

#include "run/item/TimedItem.h"

namespace run {

/// Makes every chick and gem count twice.
class Double : public TimedItem<Double> {
public:
    Double() : TimedItem(DOUBLE, "img_item_double") {}

    static TimedMode& mode();
};

}  // namespace run
