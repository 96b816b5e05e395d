/*
 * Turns the share of hit points left into a crack picture laid over the cell.
 */
#include "run/block/BlockBrokenBase.h"

#include <cmath>

#include "framework/GameATF.h"
#include "run/Pictures.h"

namespace run {

void BlockBrokenBase::updateBroken() {
    const auto& cracks = framework::GameATF::sequence("broken");
    const int count = static_cast<int>(cracks.size());
    // With 4 pictures, 60 of 100 hit points give 4 - floor(2.4) = 2, the second picture; full
    // gives 0 and none gives 4.
    const int depth = count - static_cast<int>(std::floor(hp() / hp_max() * count));
    if (depth < 0 || depth > count) return;
    image_broken->visible = depth > 0;
    if (depth > 0) image_broken->texture = cracks[depth - 1];
}

void BlockBrokenBase::initBroken() {
    if (!image_broken) image_broken = picture("broken1", 2);
    image_broken->visible = false;
    addChild(image_broken);
}

void BlockBrokenBase::removeBroken() {
    image_broken->removeFromParent();
}

}  // namespace run
