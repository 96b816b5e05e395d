/*
 * Wears a cell down by a fixed amount per rockDamage call, removes it once its health is gone, and
 * throws coins from its place in onDestory.
 */
#include "run/block/Rock.h"

#include "run/Pictures.h"
#include "run/item/Coin.h"

namespace run {

namespace {
constexpr double kWear = 40;
}

LiveList<Rock>& Rock::list() {
    return engine::shared<LiveList<Rock>>();
}

void Rock::setUp() {
    addChild(picture("rock.png", 2));
}

void Rock::init(int cellKind) {
    list().join(*this);
    BlockBase::init(cellKind);
    initBroken();
    setHpMax(kFullHp);
    isDie = false;
}

void Rock::rockDamage() {
    hp_ -= kWear;
    updateBroken();
    if (!isAlive()) onBlockBreak();
}

void Rock::onBlockBreak() {
    // The exchange lets only the first call since init remove the cell.
    if (!std::exchange(isDie, true)) remove();
}

void Rock::onDestory() {
    Coin::burst(*blockMap, itemPlace());
}

}  // namespace run
