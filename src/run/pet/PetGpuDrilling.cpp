/*
 * Turns contact with a cell into drill hits at a set rate. Frames are counted while the pet
 * touches a cell on the side it faces with the stick held; each hit due goes to the map, and the
 * DRILL event then brings onDrill() to show and sound it.
 */
#include "run/Controller.h"
#include "run/RunState.h"
#include "run/block/BlockMapGpu.h"
#include "run/item/Powerup.h"
#include "run/pet/PetGpu.h"

namespace run {

namespace {

// Power times speed, of the first and the last drill of the catalogue.
constexpr double kWeakestDrill = 105;
constexpr double kStrongestDrill = 729;

constexpr double kPower = 40;
constexpr double kIntroPower = 50;
constexpr double kLockMs = 200;

double framesPerHit() {
    const auto& data = framework::Framework::data();
    // The weakest drill gives -1 and the strongest 2, so at a pace of 0 they make 5 and 8 hits a
    // second.
    const double drillBonus =
        (data.pow * data.bps - kWeakestDrill) / (kStrongestDrill - kWeakestDrill) * 3 - 1;
    const double frames = engine::kFramesPerSecond / (6 + drillBonus + 1.5 * pace());
    return Powerup::active() ? frames * 0.5 : frames;
}

double hitPower() {
    return framework::Framework::scene().is(framework::GameScene::INTRO) ? kIntroPower : kPower;
}

}  // namespace

void PetGpu::drill(BlockBase& cell, Side side) {
    if (hp < 0 || !map || !Controller::isMoving() || !faces(side)) return;
    const double interval = framesPerHit();
    // Brought down to the interval, so that the count below passes it at once: 7.5 becomes 7, then
    // 8, a hit.
    if (delay == kDrillReady) delay = static_cast<unsigned>(interval);
    if (++delay > interval) {
        delay = static_cast<unsigned>(delay - interval);
        if (map->firstHit(cell, hitPower())) {
            drill_course = side;
            setDrillInterval();
        }
        dispatchEvent(PlayerEvent::DRILL);
    }
    isHit = true;
}

void PetGpu::setDrillInterval() {
    interval_drill.cancel();
    interval_drill = after(kLockMs, [this] { drill_course = none; });
}

void PetGpu::onDrill() {
    show(Powerup::active() ? "drill_attack" : "none_attack");
    if (auto* clip = drillClip()) clip->gotoAndPlay(1);
    if (Powerup::active()) {
        sound().hit2();
    } else {
        sound().knock();
    }
    updateCustom();
}

void PetGpu::onDrillComplete() {
    // A drill still touching a cell keeps its pose between hits.
    if (!isHit) updateStay();
}

}  // namespace run
