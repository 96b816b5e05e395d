#pragma once

namespace run {

class BlockMapGpu;
class PetGpu;

/// Scrolls the map to keep the pet in view, also while the run is paused.
class ScrollCamera {
public:
    enum Course { HOLI, VERT };

    /// Follows the pet until the map leaves the stage.
    static void follow(BlockMapGpu& map, PetGpu& player, Course couse = VERT);
};

}  // namespace run
