/*
 * Plays a shake on one property of a display object. The Shock is copied into state that two
 * listeners share; init sets the first offset, and enterframe then runs on each frame until it
 * returns false.
 */
#include "framework/util/Shock.h"

#include <cmath>

namespace framework {

void Normal::init(Shock& shock) {
    shock.b = 1;
    shock.target.*shock.prop -= shock.power;
    shock.power += std::fmod(shock.power, 2);
}

// With power 4, init sets the offset to -4 and the frames give 4, -2, 2 and 0; the next call adds
// nothing and ends the shake.
bool Normal::enterframe(Shock& shock) {
    double& value = shock.target.*shock.prop;
    value += shock.power * shock.b;
    if (!(shock.power > 0)) return false;
    value += shock.power * shock.b;
    shock.power -= 1;
    shock.b = -shock.b;
    return true;
}

void Shock::run(const Shock& first, void (*init)(Shock&), bool (*enterframe)(Shock&)) {
    struct Running {
        Shock shock;
        engine::Handle frames;
        engine::Handle removal;
    };
    const auto running = std::make_shared<Running>(Running{first});
    // A whole power, so that counting down by 1 lands exactly on 0.
    running->shock.power = std::floor(first.power);
    init(running->shock);

    engine::DisplayObject& target = first.target;
    running->frames = target.listen(target, engine::Event::ENTER_FRAME, [running, enterframe] {
        if (enterframe(running->shock)) return;
        running->frames.cancel();
        running->removal.cancel();
    });
    // Played out, so that an object which comes back is not left standing aside.
    running->removal =
        target.listen(target, engine::Event::REMOVED_FROM_STAGE, [running, enterframe] {
            while (enterframe(running->shock)) continue;
        });
}

}  // namespace framework
