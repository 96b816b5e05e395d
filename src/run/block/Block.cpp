/*
 * Takes a coloured block from landing to breaking. On landing it joins its picture to like
 * neighbours; hits wear it down, and once spent it passes further hits to a living member of its
 * group. When none is left the whole group breaks, damages the rocks beside it and may leave
 * pick-ups. These searches share the map's visit marks, which have to be reset before each one.
 */
#include "run/block/Block.h"

#include "engine/core/Random.h"
#include "progress/Buffs.h"
#include "progress/GoalEvents.h"
#include "run/RunState.h"
#include "run/block/BlockMapGpu.h"
#include "run/block/LinkTile.h"
#include "run/block/Rock.h"
#include "run/fx/FxBlockGpu.h"
#include "run/item/Item.h"

namespace run {

namespace {

constexpr std::size_t kBigGroup = 7;
constexpr double kDropChance = 2.0 / 3;
constexpr double kGemChance = 1.0 / 80;
constexpr double kCanChance = 1.0 / 40;
constexpr int kLastStepWithoutCans = 3;
constexpr int kDebrisPieces = 2;

}  // namespace

void Block::setUp() {
    tile_ = addChild(engine::make<LinkTile>()).get();
}

void Block::init(int cellKind) {
    BlockBase::init(cellKind);
    setHpMax(kFullHp);
    tile_->init(kind);
    initBroken();
}

void Block::onDown() {
    blockMap->firstUpdateBlock(*this);
}

void Block::updateBlock() {
    if (isAir) {
        tile_->display();
        return;
    }
    tile_->display({.right = join(1, 0),
                    .down = join(0, -1),
                    .left = join(-1, 0),
                    .up = join(0, 1),
                    .upLeft = join(-1, 1),
                    .upRight = join(1, 1),
                    .downLeft = join(-1, -1),
                    .downRight = join(1, -1)});
}

bool Block::join(int columns, int rows) {
    BlockBase* other = blockMap->getBlock(i + columns, ii + rows);
    if (!other || other->isAir || other->type != BLOCK || other->kind != kind) return false;
    // The visit mark ends the recursion, since two joined blocks would otherwise redraw each other
    // forever. A neighbour visited earlier still counts as joined.
    if (blockMap->visit(other->i, other->ii)) static_cast<Block*>(other)->updateBlock();
    return true;
}

void Block::onBlockBreak() {
    // Relies on the marks that firstHit reset. This block has 0 hit points by now, so damage is
    // the full power of the hit.
    if (BlockBase* live = blockMap->getLinkOneBlock(i, ii, kind)) {
        updateBroken();
        live->hit(damage);
    } else {
        breakGroup();
    }
}

void Block::breakGroup() {
    const auto group = blockMap->fistRemoveLinkBlocks(i, ii, kind);
    if (group.size() >= kBigGroup) progress::GoalEvents::send(progress::GoalEvents::BLOCK_7);
    // Rocks are sought before any removal, because closeGap sets the cells above a gap falling,
    // and getSideBlocks skips falling cells.
    for (BlockBase* side : blockMap->getSideBlocks(group)) {
        if (side->type == ROCK) static_cast<Rock*>(side)->rockDamage();
    }
    // Each removal renumbers the cells above it, so the group is kept as pointers and each cell
    // supplies its current row.
    for (BlockBase* cell : group) cell->remove();
}

void Block::remove() {
    if (const auto drop = rollDrop()) {
        createItem(*drop);
        sound().coin();
    } else {
        sound().jumphit(0.5);
    }
    BlockBase::remove();
}

std::optional<int> Block::rollDrop() const {
    using engine::random;
    if (!inGame()) return Item::COIN;
    // With both factors at 1, a gem comes from 2/3 * 1/80, or 1 block in 120. A BALL needs this
    // roll to fail first, so 1/3 * 1/40 is also 1 in 120.
    if (random() <= kDropChance * progress::GoldPercent::func()) {
        return random() <= kGemChance * progress::GemPercent::func() ? Item::GEM : Item::COIN;
    }
    if (tutorialStep() > kLastStepWithoutCans && random() <= kCanChance) return Item::BALL;
    return std::nullopt;
}

void Block::onDestory() {
    const engine::Point centre = getRect().centre();
    for (int n = 0; n < kDebrisPieces; ++n) FxBlockGpu::create(centre.x, centre.y, kind);
}

}  // namespace run
