/*
 * Finds connected groups of landed cells of one kind by recursive search. An entry method resets
 * the marks in map_enable, and the recursive steps then mark places as they go, so they depend on
 * such a start. A hit on a spent cell looks for one that can still take damage, while breaking
 * collects the whole group and then the cells around it.
 */
#include <algorithm>

#include "run/block/Block.h"
#include "run/block/BlockMapGpu.h"

namespace run {

namespace {

struct Step {
    int columns;
    int rows;
};

/// Right, up, left, down: the order in which a group takes its cracks.
constexpr Step kNeighbours[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};

bool holds(const BlockMapGpu::Cells& cells, const BlockBase* cell) {
    return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

}  // namespace

bool BlockMapGpu::firstHit(BlockBase& cell, double power) {
    forgetVisits();
    return cell.hit(power);
}

BlockMapGpu::Cells BlockMapGpu::fistRemoveLinkBlocks(int i, int ii, int kind) {
    forgetVisits();
    // Marking the start keeps the recursion from collecting it again, so it is put in front
    // afterwards. A place outside the grid gives an empty group.
    if (!visit(i, ii)) return {};
    Cells group = removeLinkBlocks(i, ii, kind);
    group.insert(group.begin(), getBlock(i, ii));
    return group;
}

void BlockMapGpu::firstUpdateBlock(Block& block) {
    forgetVisits();
    block.updateBlock();
}

void BlockMapGpu::forgetVisits() {
    map_enable.resize(map.size());
    for (std::size_t i = 0; i < map.size(); ++i) map_enable[i].assign(map[i].size(), true);
}

bool BlockMapGpu::visit(int i, int ii) {
    if (i < 0 || i >= std::ssize(map_enable)) return false;
    // The exchange returns the old mark and clears it, so one call for each place succeeds until
    // the next reset.
    return ii >= 0 && ii < std::ssize(map_enable[i]) && std::exchange(map_enable[i][ii], false);
}

BlockBase* BlockMapGpu::stepTo(int i, int ii, int kind) {
    BlockBase* cell = getBlock(i, ii);
    // The kind is compared last, so a landed cell of another kind is marked too. Nothing is lost
    // by that, because the kind stays the same throughout a search.
    return cell && !cell->isAir && visit(i, ii) && cell->kind == kind ? cell : nullptr;
}

BlockBase* BlockMapGpu::getLinkOneBlock(int i, int ii, int kind) {
    for (const auto [columns, rows] : kNeighbours) {
        BlockBase* cell = stepTo(i + columns, ii + rows, kind);
        // With spent blocks in columns 0 and 1 and a live one in column 2, a hit on column 0 steps
        // to 1, searches on from there and returns 2. A dead end gives null, and the next
        // direction is tried.
        if (cell && !cell->isAlive()) cell = getLinkOneBlock(cell->i, cell->ii, kind);
        if (cell) return cell;
    }
    return nullptr;
}

BlockMapGpu::Cells BlockMapGpu::removeLinkBlocks(int i, int ii, int kind) {
    Cells group;
    for (const auto [columns, rows] : kNeighbours) {
        if (BlockBase* cell = stepTo(i + columns, ii + rows, kind)) {
            const Cells beyond = removeLinkBlocks(cell->i, cell->ii, kind);
            group.push_back(cell);
            group.insert(group.end(), beyond.begin(), beyond.end());
        }
    }
    return group;
}

BlockMapGpu::Cells BlockMapGpu::getSideBlocks(const Cells& cells) const {
    Cells sides;
    for (const BlockBase* cell : cells) {
        for (const auto [columns, rows] : kNeighbours) {
            BlockBase* side = getBlock(cell->i + columns, cell->ii + rows);
            if (side && !side->isAir && !holds(cells, side) && !holds(sides, side)) {
                sides.push_back(side);
            }
        }
    }
    return sides;
}

}  // namespace run
