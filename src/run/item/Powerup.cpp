/*
 * Keeps the shared mode of the faster drill; starting it only renews the pet's pose, and the
 * drilling code asks whether it is active.
 */
#include "run/item/Powerup.h"

#include "progress/Buffs.h"
#include "progress/UpgradeManager.h"
#include "run/pet/PetGpu.h"

namespace run {

namespace {

class PowerupMode : public TimedMode {
public:
    PowerupMode() : TimedMode(progress::UpgradeManager::TYPE_POWERUP, progress::DrillTime::func) {}

private:
    void begin(PetGpu& pet) override { pet.updateStay(); }
};

}  // namespace

TimedMode& Powerup::mode() {
    return engine::shared<PowerupMode>();
}

}  // namespace run
