#pragma once

#include "engine/display/Image.h"
#include "run/block/BlockBase.h"

namespace run {

/// A cell that shows its wear as cracks.
class BlockBrokenBase : public BlockBase {
public:
    void updateBroken();

protected:
    /// Puts the overlay on top, hidden.
    void initBroken();
    void removeBroken();

    std::shared_ptr<engine::Image> image_broken;
};

}  // namespace run
