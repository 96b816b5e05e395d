/*
 * Times a mode in frames and keeps its effect picture on the pet. Turning it on sets the time and
 * calls begin(); the frame event, which init() must have hooked, counts down, and at 0 the state
 * is cleared before end() runs.
 */
#include "run/item/TimedMode.h"

#include "framework/GpuMain.h"
#include "progress/UpgradeManager.h"
#include "run/Pictures.h"
#include "run/RunState.h"
#include "run/block/BlockMapGpu.h"
#include "run/pet/PetGpu.h"

namespace run {

void TimedMode::init() {
    listen(framework::GpuMain::getInst(), engine::Event::ENTER_FRAME, [this] { countDown(); });
}

void TimedMode::remove() {
    turnOff();
    player_.reset();
    endLife();
}

void TimedMode::modeOn(PetGpu& pet) {
    using progress::UpgradeManager;
    player_ = sharedOf(pet);
    active_ = true;
    const double ms = UpgradeManager::getValue(kind_, UpgradeManager::getLevel(kind_));
    // Milliseconds become frames before the buff sees them: at 60 frames a second, 5000 ms would
    // be 300.
    time_ = buff_(ms * engine::kFramesPerSecond / 1000);
    begin(pet);
}

void TimedMode::modeOff(PetGpu& pet) {
    turnOff();
    end(pet);
}

void TimedMode::showEffect(std::string_view texture, double scale) {
    if (effect_) return;
    effect_ = BlockMapGpu::getInstance()->spr_front->addChild(centredPicture(texture, scale));
    place(*effect_, *player_);
}

void TimedMode::countDown() {
    // Ending the mode drops the picture, so the next line has to ask for it again.
    if (time_ > 0 && !isPaused() && --time_ <= 0) modeOff(*player_);
    if (effect_) place(*effect_, *player_);
}

void TimedMode::turnOff() {
    active_ = false;
    time_ = 0;
    if (const auto effect = std::exchange(effect_, {})) effect->removeFromParent();
}

}  // namespace run
