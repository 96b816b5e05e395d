#pragma once

#include "run/Pooled.h"
#include "run/block/BlockBrokenBase.h"

namespace run {

class LinkTile;

/// A coloured cell. Touching blocks of a kind share their hit points and break together.
class Block : public BlockBrokenBase, public Pooled<Block> {
public:
    void init(int cellKind) override;
    /// Rolls for a drop first.
    void remove() override;
    /// Redraws it, and every block of its area that the map has not visited yet.
    void updateBlock();

protected:
    void setUp() override;
    void onBlockHit() override { updateBroken(); }
    void onBlockBreak() override;
    void onDown() override;
    void onDestory() override;

private:
    void breakGroup();
    bool join(int columns, int rows);
    std::optional<int> rollDrop() const;

    LinkTile* tile_ = nullptr;
};

}  // namespace run
