#pragma once

#include "run/Pooled.h"
#include "run/block/BlockBrokenBase.h"

namespace run {

/// A cell that opens to a timed item.
class Box : public BlockBrokenBase, public Pooled<Box> {
public:
    void init(int cellKind) override;

protected:
    void setUp() override;
    void onBlockHit() override;
    void onBlockBreak() override;
    void onDestory() override { pop(); }

private:
    void pop();

    engine::Image* image_ = nullptr;
    bool isDie = false;
    bool popItem = false;
};

}  // namespace run
