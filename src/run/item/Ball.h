#pragma once

#include "run/Pooled.h"
#include "run/item/Item.h"

namespace run {

/// The bouncing can. It falls through cells, and pays gold each time the pet keeps it up.
class Ball : public Item, public Pooled<Ball> {
public:
    Ball() : Item(BALL) {}

    void init() override;
    void hitBall();

    bool enable = true;  ///< false for a moment after each hit

protected:
    void setUp() override;
    void keepInside(const engine::Rect& box) override;

private:
    engine::DisplayObject* image_ = nullptr;
    unsigned count = 0;
    unsigned life = 0;  ///< the hits it can take
};

}  // namespace run
