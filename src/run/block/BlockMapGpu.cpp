/*
 * Builds the map and keeps its grid in step with what is drawn. The grid holds plain pointers by
 * column and row, while the block layer holds the cells as shared children, so a cell has to leave
 * both together. New cells go on top of a column; closing a gap shortens the column, renumbers
 * what stood above and sets it falling. Redraws use the visit marks to skip blocks that have been
 * repainted already.
 */
#include "run/block/BlockMapGpu.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "run/Pictures.h"
#include "run/block/Block.h"
#include "run/block/BlockNone.h"
#include "run/block/Box.h"
#include "run/block/Rock.h"
#include "run/item/Item.h"

namespace run {

namespace {

constexpr int kStartRows = 2;
// Group searches compare kinds and not types, so these values must differ from the block kinds 0
// to 2.
constexpr int kBoxKind = 9;
constexpr int kRockKind = 10;

// At 33 apart, 20 spikes span 660, just beyond the seven columns of 92, which make 644.
constexpr int kSpikeCount = 20;
constexpr double kSpikeWidth = 33;
/// They stand on the floor line, up to where they begin to hurt.
constexpr double kSpikeHeight = 24;

struct Current {
    BlockMapGpu* map = nullptr;
};

template <class Cell>
std::shared_ptr<BlockBase> begin(int kind) {
    const auto cell = Cell::create();
    cell->init(kind);
    return cell;
}

std::shared_ptr<BlockBase> makeCell(int type, int kind) {
    switch (type) {
        case BlockBase::BOX: return begin<Box>(kBoxKind);
        case BlockBase::ROCK: return begin<Rock>(kRockKind);
        case BlockBase::NONE: return begin<BlockNone>(0);
        default:
            return begin<Block>(kind == BlockMapGpu::kRandomKind
                                    ? engine::randomBelow(BlockResourceManager::kKinds)
                                    : kind);
    }
}

}  // namespace

BlockMapGpu* BlockMapGpu::getInstance() {
    return engine::shared<Current>().map;
}

void BlockMapGpu::setUp() {
    engine::shared<Current>().map = this;
    // The layers must exist before layFloor and initMap, which add children to them.
    for (auto* layer : {&spr_back, &spr_floor, &spr_block, &spr_front, &spr_ui, &spr_pet}) {
        *layer = addChild(engine::make<Sprite>());
        (*layer)->touchable = layer == &spr_ui;
    }
    layFloor();
    initMap();
    listen(*this, engine::Event::ENTER_FRAME, [this] { onEnterframe(); });
    listen(*this, engine::Event::REMOVED_FROM_STAGE, [this] { onRemove(); });
}

void BlockMapGpu::layFloor() {
    spr_floor->addChild(picture("ground"))->y = _floor;
    for (int k = 0; k < kSpikeCount; ++k) {
        const auto spike = spr_floor->addChild(picture("floor"));
        spike->setPosition({kSpikeWidth * k, _floor});
        spike->pivot.y = kSpikeHeight;
    }
}

void BlockMapGpu::initMap() {
    map.assign(kColumns, {});
    for (int i = 0; i < kColumns; ++i) {
        for (int ii = 0; ii < kStartRows; ++ii) {
            auto& block = static_cast<Block&>(createBlock(i, ii));
            // The starting rows count as landed from the outset, as a falling block would be drawn
            // without joins.
            block.isAir = false;
            firstUpdateBlock(block);
        }
    }
}

void BlockMapGpu::onRemove() {
    // A newer map may have taken this place already, and must keep it.
    if (getInstance() == this) engine::shared<Current>().map = nullptr;
    spr_block->removeChildren();
    spr_front->removeChildren();
    map.clear();
    map_enable.clear();
}

Item* BlockMapGpu::addItem(int type, engine::Point at) {
    const auto item = Item::createItem(type);
    if (!item) return nullptr;
    item->setPosition(at);
    return spr_front->addChild(item).get();
}

BlockBase* BlockMapGpu::getBlock(int i, int ii) const {
    const bool inside = i >= 0 && i < std::ssize(map) && ii >= 0 && ii < heightOf(i);
    return inside ? map[i][ii] : nullptr;
}

BlockBase& BlockMapGpu::createBlock(int i, int ii, int type, int kind) {
    const auto cell = makeCell(type, kind);
    cell->i = i;
    // The row is the index that the cell is about to take in its column. The argument sets only
    // the height at which it appears, and can differ if the column changed after the caller read
    // its height.
    cell->ii = heightOf(i);
    cell->type = type;
    cell->blockMap = this;
    // Row 0 stands at y 800 - 80 = 720, row 1 at 640.
    cell->setPosition({BlockBase::kWidth * i, rowTop(ii)});
    map[i].push_back(cell.get());
    return *spr_block->addChild(cell);
}

void BlockMapGpu::closeGap(int i, int ii) {
    Cells& column = map[i];
    // The row passed in must be the cell's present one. Those above move down one index, and isAir
    // lets them fall to their new rowTop.
    column.erase(column.begin() + ii);
    for (int row = ii; row < heightOf(i); ++row) {
        BlockBase& cell = *column[row];
        cell.ii = row;
        cell.isAir = true;
        // A falling block is drawn alone, so its redraw needs no search.
        if (cell.type == BlockBase::BLOCK) static_cast<Block&>(cell).updateBlock();
    }
    redrawBeside(i, ii);
}

// A block is redrawn only from its own neighbours, so those that were drawn joined to the gap or to
// the cells that now fall would go on showing a join that is no longer there.
void BlockMapGpu::redrawBeside(int i, int ii) {
    forgetVisits();
    const int last = std::min<int>(i + 1, std::ssize(map) - 1);
    for (int column = std::max(i - 1, 0); column <= last; ++column) {
        // A gap at column 3, row 2 checks columns 2 to 4 from row 1 upwards, since diagonal
        // neighbours shape the corners too.
        for (int row = std::max(ii - 1, 0); row < heightOf(column); ++row) {
            BlockBase& cell = *map[column][row];
            if (cell.type == BlockBase::BLOCK && !cell.isAir && visit(column, row)) {
                static_cast<Block&>(cell).updateBlock();
            }
        }
    }
}

}  // namespace run
