#pragma once

#include "run/Pooled.h"
#include "run/item/Item.h"

namespace run {

class BlockBase;
class BlockMapGpu;

/// A chick, the gold of a run. It rests on cells, and has three lives to be caught in.
class Coin : public Item, public Pooled<Coin> {
public:
    Coin() : Item(COIN) {}

    /// Three chicks jump out of a place, one after another.
    static void burst(BlockMapGpu& map, engine::Point at);

    void init() override;
    void paint(engine::Canvas& canvas, const engine::Paint& paint) const override;

protected:
    void setUp() override;
    void collide() override;

private:
    enum class Push { none, right, left };

    /// False when that was its last contact for this frame.
    bool touch(const BlockBase& cell);
    void pushed(Push way, double distance);
    void damage();
    void die();
    void showStanding(bool standing);

    engine::DisplayObject* running_ = nullptr;
    engine::DisplayObject* still_ = nullptr;
    int hp = 0;
    Push tmp = Push::none;  ///< pushed one way and then the other, it is squeezed
};

}  // namespace run
