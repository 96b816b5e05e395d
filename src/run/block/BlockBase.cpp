#include "run/block/BlockBase.h"

#include "engine/core/AppState.h"
#include "run/RunState.h"
#include "run/block/BlockMapGpu.h"
#include "run/item/Giant.h"

namespace run {

namespace {

constexpr double kGiantGravity = 0.7;
constexpr double kEntryHeights = 3;

double gravity() {
    return Giant::active() ? kGiantGravity : 0.2 + 0.1 * pace() * 1.5;
}

}  // namespace

LiveList<BlockBase>& BlockBase::list() {
    return engine::shared<LiveList<BlockBase>>();
}

void BlockBase::init(int cellKind) {
    kind = cellKind;
    isAir = true;
    dy = 0;
    hpMax_ = kFullHp;
    list().join(*this);
    listen(*this, engine::Event::ENTER_FRAME, [this] { onEnterframe(); });
}

// The tween is the cell's own, so it cannot drag the cell about in its next life.
void BlockBase::enter(double targetY, int frameCount) {
    entry_ = tween({targetY - kEntryHeights * height(), targetY, engine::frames(frameCount),
                    engine::ease::regularOut},
                   [this](double value) {
                       y = value;
                       dy = 0;
                   });
}

void BlockBase::onEnterframe() {
    if (!isAir || isPaused()) return;
    dy += gravity();
    y += dy;
    const double landing = BlockMapGpu::rowTop(ii);
    if (y + kHeight < landing + kHeight) return;
    entry_.cancel();
    isAir = false;
    y = landing;
    dy = 0;
    onDown();
    sound().knock();
}

// A cell breaks on the hit after the one that emptied it, so the last crack is seen.
bool BlockBase::hit(double power) {
    if (isAir) return false;
    damage = power - hp_;
    if (!isAlive()) {
        onBlockBreak();
        return true;
    }
    hp_ = std::max(hp_ - power, 0.0);
    onBlockHit();
    return false;
}

Item* BlockBase::createItem(int itemType) {
    return blockMap->addItem(itemType, itemPlace());
}

void BlockBase::remove() {
    onDestory();
    removeFromParent();
    blockMap->closeGap(i, ii);
}

}  // namespace run
