#pragma once

namespace engine {
class DisplayObject;
}

namespace run {

class BlockMapGpu;
class PetGpu;

/// Scrolls the intro's map to the right after the pet, and never back.
class ScrollCameraIntro {
public:
    /// Follows the pet until the map leaves the stage; `area` moves with the map.
    static void follow(engine::DisplayObject& area, BlockMapGpu& map, PetGpu& player);
};

}  // namespace run
