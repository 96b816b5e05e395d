#pragma once

#include "engine/display/Sprite.h"
#include "run/LiveList.h"

namespace run {

class BlockMapGpu;
class PetGpu;

/// Warns over a column, then falls through it, burning all it meets. It moves in screen space.
class Meteor : public engine::Sprite {
public:
    static LiveList<Meteor>& list();
    static void removeAll();

    /// Picks a column and shows the warning. The caller adds the meteor to the GPU root.
    void init(PetGpu& pet, BlockMapGpu& map);
    /// Smashes it into three chicks.
    void destroy();
    /// Calls it off, whether it still warns or falls already. Leaving the stage does so too.
    void remove();

protected:
    void setUp() override;

private:
    void startFall();
    void onEnterframe();
    void removeWarning();
    engine::Point placeOnMap() const;

    std::shared_ptr<PetGpu> player;
    std::shared_ptr<BlockMapGpu> blockMap;
    std::shared_ptr<engine::DisplayObject> img_danger;
    engine::Handle interval;  ///< the wait for the fall
    engine::Handle falling_;
};

}  // namespace run
