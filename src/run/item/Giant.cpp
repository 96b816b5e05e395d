/*
 * Runs the giant mode on one shared object. The start enlarges and lifts the pet, lights a fire
 * and sends INIT; the end undoes this, clears the air and sends COMPLETE. A pick-up taken while
 * the mode is on starts it again without ending it, so INIT may come more than once before a
 * COMPLETE.
 */
#include "run/item/Giant.h"

#include <cmath>

#include "progress/Buffs.h"
#include "progress/UpgradeManager.h"
#include "run/Meteor.h"
#include "run/RunState.h"
#include "run/block/BlockBase.h"
#include "run/pet/PetGpu.h"

namespace run {

namespace {

constexpr double kSize = 1.3;
constexpr double kHover = -30;
constexpr double kGraceMs = 3000;

class GiantMode : public TimedMode {
public:
    GiantMode() : TimedMode(progress::UpgradeManager::TYPE_GIANT, progress::GiantTime::func) {}

    engine::EventDispatcher dispatcher;

private:
    void begin(PetGpu& pet) override {
        resize(pet, kSize);
        pet.mc->y = kHover;
        showEffect("fire", 2);
        countDown();
        sound().giant();
        dispatcher.dispatchEvent(engine::Event::INIT);
    }

    // The sky is cleared, so that the hail does not bury a pet that is small again.
    void end(PetGpu& pet) override {
        resize(pet, 1);
        pet.mc->y = 0;
        BlockBase::list().forEach([](BlockBase& cell) {
            if (cell.isAir) cell.remove();
        });
        Meteor::list().forEach([](Meteor& meteor) { meteor.destroy(); });
        pet.setFree(kGraceMs);
        sound().small();
        dispatcher.dispatchEvent(engine::Event::COMPLETE);
    }

    void place(engine::Image& fire, const PetGpu& pet) const override {
        fire.anchor = {0.5, 0.6 - 10 / fire.boxHeight};
        fire.setPosition(pet.rect.centre());
        // The fire lies outside the pet and does not inherit its mirroring, so its side and turn
        // follow the sign of the pet's scaleX.
        fire.scaleX = std::copysign(fire.scaleX, -pet.scaleX);
        fire.rotation = pet.scaleX < 0 ? -pet.mc->rotation : pet.mc->rotation;
    }

    // The pet may turn meanwhile, so its facing is read at every step.
    void resize(PetGpu& pet, double size) {
        // An older resize still running would fight with this one over the scale.
        resizing_.cancel();
        // It starts from scaleY, which carries no facing; at scale 1.3 a pet facing right gets a
        // scaleX of -1.3.
        resizing_ = tween({pet.scaleY, size, engine::seconds(0.5), engine::ease::strongOut},
                          [held = sharedOf(pet)](double scale) {
                              held->scaleX = std::copysign(scale, held->scaleX);
                              held->scaleY = scale;
                          });
    }

    engine::Handle resizing_;
};

}  // namespace

TimedMode& Giant::mode() {
    return engine::shared<GiantMode>();
}

engine::EventDispatcher& Giant::dispatcher() {
    return engine::shared<GiantMode>().dispatcher;
}

}  // namespace run
