#pragma once

#include "engine/display/DisplayObject.h"

namespace framework {

class Shock;

/// The swing that loses one point of power at each frame.
struct Normal {
    static void init(Shock& shock);
    /// False when the shake is over.
    static bool enterframe(Shock& shock);
};

/// Shakes a property of a display object. It only ever adds to the property, so shakes can overlap.
class Shock {
public:
    using Property = double engine::DisplayObject::*;

    /// Ends by itself, and at once when the target leaves the stage.
    template <class Easing = Normal>
    static void start(engine::DisplayObject& target, Property prop, double power) {
        run({target, prop, power}, Easing::init, Easing::enterframe);
    }

    engine::DisplayObject& target;
    Property prop;
    double power;
    double b = 1;  ///< the direction, 1 or -1

private:
    static void run(const Shock& first, void (*init)(Shock&), bool (*enterframe)(Shock&));
};

}  // namespace framework
