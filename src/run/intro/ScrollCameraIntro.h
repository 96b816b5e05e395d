#pragma once

#include <memory>

namespace engine {
class DisplayObject;
}

namespace run {

class BlockMapGpu;
class PetGpu;

/// Scrolls the intro's map to the right after the pet, and never back.
class ScrollCameraIntro {
public:
    /// `area` moves with the map, which holds a copy of the camera until it leaves the stage.
    ScrollCameraIntro(engine::DisplayObject& area, BlockMapGpu& map, PetGpu& player);

private:
    void onEnterframe();

    std::shared_ptr<engine::DisplayObject> area_;
    BlockMapGpu& map_;
    std::shared_ptr<const PetGpu> player_;
    double max_x = -20;
};

}  // namespace run
