/*
 * Tests the pet's rectangle against the listed items and applies what it touches. Balls are hit,
 * gems and coins pay out, and the rest switch on a timed mode. The result of take() tells the walk
 * whether to go on, and the magnet acts once the walk is over.
 */
#include "run/RunState.h"
#include "run/item/Ball.h"
#include "run/item/Double.h"
#include "run/item/Earnings.h"
#include "run/item/Giant.h"
#include "run/item/Magnet.h"
#include "run/item/Powerup.h"
#include "run/pet/PetGpu.h"

namespace run {

namespace {

TimedMode& modeOf(const Item& item) {
    switch (item.type) {
        case Item::MAGNET: return Magnet::mode();
        case Item::POWERUP: return Powerup::mode();
        case Item::GIANT: return Giant::mode();
        // Also catches any type not named above.
        default: return Double::mode();
    }
}

}  // namespace

void PetGpu::onItem() {
    // An item without a rectangle counts as a miss, and the walk goes on.
    Item::list().forEach(
        [this](Item& item) { return !item.rect || !hitTestRect(rect, *item.rect) || take(item); });
    Magnet::action(*this);
}

// False after a chick or a gem: one a frame, so that a heap is heard and seen as a stream.
bool PetGpu::take(Item& item) {
    if (item.type == Item::BALL) {
        static_cast<Ball&>(item).hitBall();
        return true;
    }
    item.remove();
    if (item.type == Item::GEM) {
        earnGem(item.position());
        return false;
    }
    if (item.type == Item::COIN) {
        if (inGame()) {
            earnGold(item.position());
        } else {
            // Outside a game a coin is only heard: no gold is earned.
            sound().gem();
        }
        return false;
    }
    ++framework::Framework::data().count_item;
    modeOf(item).modeOn(*this);
    sound().item();
    if (item.type == Item::MAGNET) sound().magnet();
    return true;
}

}  // namespace run
