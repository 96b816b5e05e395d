#pragma once

#include "run/Pooled.h"
#include "run/item/Item.h"

namespace run {

class BlockBase;

/// Rests on cells. Only a cell that lands on it can take it away.
class Gem : public Item, public Pooled<Gem> {
public:
    Gem() : Item(GEM) {}

    void init() override;
    void paint(engine::Canvas& canvas, const engine::Paint& paint) const override;

protected:
    void setUp() override;
    void collide() override;

private:
    void touch(const BlockBase& cell);

    engine::DisplayObject* image_ = nullptr;
    bool standing_ = false;
    bool leaning_ = false;
};

}  // namespace run
