#pragma once

#include <vector>

#include "engine/display/Sprite.h"
#include "run/block/BlockBase.h"

namespace run {

class Block;
class Item;
class PetGpu;

/// The world of a run: columns of cells on a floor, the clock that drops more of them, and the
/// layers in which everything is drawn. Its y is the camera's scroll.
class BlockMapGpu : public engine::Sprite {
public:
    using Cells = std::vector<BlockBase*>;

    static constexpr int kColumns = 7;
    static constexpr double _floor = 800;
    static constexpr int kRandomKind = -1;

    /// The map built last; null once that has left the stage.
    static BlockMapGpu* getInstance();
    /// The y of a cell that has landed on that row.
    static constexpr double rowTop(int ii) {
        return _floor - BlockBase::kHeight * ii - BlockBase::kHeight;
    }

    /// The floor line in the parent's space.
    double floor() const { return y + _floor; }
    void setFloor(double value) { y = value - _floor; }

    void init(PetGpu& pet) { player = &pet; }
    /// Makes a pick-up and puts it in the front layer; null for an unknown type.
    Item* addItem(int type, engine::Point at);

    // The spawn clock.
    void start() { isStart = true; }
    void pause() { isStart = false; }
    /// The next two ticks fill every column but the pet's.
    void startDropMode();
    void createBox();
    void createRock();

    /// Null outside the grid.
    BlockBase* getBlock(int i, int ii) const;
    /// Makes a falling cell, on top of column `i` but standing at the height of row `ii`.
    virtual BlockBase& createBlock(int i, int ii, int type = BlockBase::BLOCK,
                                   int kind = kRandomKind);
    /// Cuts a cell out of its column, and lets those above it fall.
    void closeGap(int i, int ii);

    // These three begin a search, with every cell unvisited.
    /// True when the cell was spent, so that its group broke or took the hit in its place.
    bool firstHit(BlockBase& cell, double power);
    /// The whole group, beginning with the cell at (i, ii). It removes nothing.
    Cells fistRemoveLinkBlocks(int i, int ii, int kind);
    void firstUpdateBlock(Block& block);

    // These go on with the search that is under way.
    /// Marks a place; false if it was marked already, or lies outside the grid.
    bool visit(int i, int ii);
    /// The first cell with hit points left in the group around (i, ii), or null.
    BlockBase* getLinkOneBlock(int i, int ii, int kind);
    /// The unvisited cells of the group around (i, ii), depth first.
    Cells removeLinkBlocks(int i, int ii, int kind);
    /// The landed cells that touch these from outside, each once.
    Cells getSideBlocks(const Cells& cells) const;

    PetGpu* player = nullptr;
    std::vector<Cells> map;  ///< by column and row, falling cells included

    // The layers, bottom to top.
    std::shared_ptr<engine::Sprite> spr_back;
    std::shared_ptr<engine::Sprite> spr_floor;
    std::shared_ptr<engine::Sprite> spr_block;
    std::shared_ptr<engine::Sprite> spr_front;
    std::shared_ptr<engine::Sprite> spr_ui;
    std::shared_ptr<engine::Sprite> spr_pet;

protected:
    void setUp() override;
    /// Builds the columns and what stands in them at the start.
    virtual void initMap();

private:
    static constexpr int kFirstInterval = 150;

    void layFloor();
    void onRemove();

    void onEnterframe();
    void dropWave();
    void enterAnywhere(int type);
    void enter(int i, int ii, int type);
    int heightOf(int i) const { return static_cast<int>(map[i].size()); }

    void redrawBeside(int i, int ii);
    void forgetVisits();
    BlockBase* stepTo(int i, int ii, int kind);

    std::vector<std::vector<char>> map_enable;  ///< true until visited
    int interval = kFirstInterval;              ///< frames between two spawn ticks
    int timer = kFirstInterval;
    bool mode_drop = false;
    int count_drop = 0;
    bool isStart = false;
};

}  // namespace run
