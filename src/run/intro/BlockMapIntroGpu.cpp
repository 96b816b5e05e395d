/*
 * Lays out a fixed map: four landed blocks at the right end, a one-cell hurdle and a low roof.
 * intro2 later stacks walls on the hurdle, which makes it a gate.
 */
#include "run/intro/BlockMapIntroGpu.h"

#include <array>

#include "run/block/Block.h"

namespace run {

namespace {

constexpr int kIntroColumns = 20;

constexpr int kHurdleColumn = 8;
constexpr int kGateTopRow = 6;

constexpr int kFirstBlockColumn = 16;
constexpr std::array kBlockKinds{0, 1, 2, 2};
constexpr double kToughness = 1.5;

constexpr int kFirstRoofColumn = 15;
constexpr int kRoofTopRow = 3;
constexpr double kHeadroom = 20;

}  // namespace

void BlockMapIntroGpu::initMap() {
    map.assign(kIntroColumns, {});
    int column = kFirstBlockColumn;
    for (const int kind : kBlockKinds) createLanded(column++, 0, BlockBase::BLOCK, kind);
    // The cast needs a Block in the last column, so kFirstBlockColumn plus the number of kinds
    // must equal kIntroColumns: 16 + 4 = 20.
    firstUpdateBlock(static_cast<Block&>(*map.back().front()));

    spr_floor->removeChildren();

    createWall(kHurdleColumn, 0);
    for (int i = kFirstRoofColumn; i < kIntroColumns; ++i) {
        for (int ii = 1; ii <= kRoofTopRow; ++ii) createWall(i, ii).y -= kHeadroom;
    }
}

void BlockMapIntroGpu::intro2() {
    for (int ii = 1; ii <= kGateTopRow; ++ii) createWall(kHurdleColumn, ii);
}

BlockBase& BlockMapIntroGpu::createLanded(int i, int ii, int type, int kind) {
    BlockBase& cell = createBlock(i, ii, type, kind);
    cell.isAir = false;
    // Walls are made without a kind, so only the four blocks get the extra health.
    if (kind != kRandomKind) cell.setHpMax(cell.hp_max() * kToughness);
    return cell;
}

BlockBase& BlockMapIntroGpu::createWall(int i, int ii) {
    BlockBase& wall = createLanded(i, ii, BlockBase::NONE);
    wall.alpha = 0;
    return wall;
}

}  // namespace run
