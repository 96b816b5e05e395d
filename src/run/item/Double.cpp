/*
 * Keeps the one shared mode object of the double pick-up, which only shows an effect picture at
 * the pet's foot; the doubling itself is done by the earnings code, which asks whether the mode is
 * active.
 */
#include "run/item/Double.h"

#include "progress/Buffs.h"
#include "progress/UpgradeManager.h"
#include "run/pet/PetGpu.h"

namespace run {

namespace {

class DoubleMode : public TimedMode {
public:
    DoubleMode()
        : TimedMode(progress::UpgradeManager::TYPE_DOUBLE, progress::GoldDoubleTime::func) {}

private:
    void begin(PetGpu& /*pet*/) override { showEffect("fx_double", 2); }

    void place(engine::Image& effect, const PetGpu& pet) const override {
        effect.setPosition({pet.rect.centre().x, pet.rect.bottom()});
    }
};

}  // namespace

TimedMode& Double::mode() {
    return engine::shared<DoubleMode>();
}

}  // namespace run
