#pragma once

#include "engine/display/Sprite.h"
#include "run/LiveList.h"
#include "run/block/BlockResourceManager.h"

namespace run {

class BlockMapGpu;
class Item;

/// A cell of the map: it falls to its row, takes hits and is removed.
class BlockBase : public engine::Sprite {
public:
    static constexpr int BLOCK = 0;
    static constexpr int BOX = 1;
    static constexpr int ROCK = 2;
    static constexpr int NONE = 9;

    static constexpr double kWidth = 2 * BlockResourceManager::w;
    static constexpr double kHeight = 2 * BlockResourceManager::h;

    static LiveList<BlockBase>& list();

    /// Begins a life, falling.
    virtual void init(int cellKind);
    /// Slides it in from above to `targetY`, where it starts to fall by itself.
    void enter(double targetY, int frameCount);

    double hp() const { return hp_; }
    double hp_max() const { return hpMax_; }
    /// Also fills it up.
    void setHpMax(double value) { hp_ = hpMax_ = value; }
    bool isAlive() const { return hp_ > 0; }
    /// True when the hit found it with no hit points left.
    virtual bool hit(double power = 8);

    /// Pops a pick-up out above it; null for an unknown type.
    Item* createItem(int itemType = 0);
    engine::Rect getRect() const { return {x, y, kWidth, kHeight}; }
    /// Takes it out of the map; the cells above it fall.
    virtual void remove();

    int i = 0;     ///< column
    int ii = 0;    ///< row, from the floor up
    int kind = 0;  ///< what the cells of a group have in common
    int type = BLOCK;
    BlockMapGpu* blockMap = nullptr;
    bool isAir = true;
    double dy = 0;

protected:
    static constexpr double kFullHp = 100;

    virtual void onBlockHit() {}
    virtual void onBlockBreak() {}
    virtual void onDown() {}
    virtual void onDestory() {}
    virtual void onEnterframe();

    engine::Point itemPlace() const { return {x + width() / 2, y - height()}; }

    double hp_ = 0;
    double damage = 0;  ///< what the last hit had to spare

private:
    double hpMax_ = 0;
    engine::Handle entry_;
};

}  // namespace run
