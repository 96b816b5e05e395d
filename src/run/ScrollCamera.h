#pragma once

#include <memory>

namespace run {

class BlockMapGpu;
class PetGpu;

/// Scrolls the map to keep the pet in view, also while the run is paused.
class ScrollCamera {
public:
    enum Course { HOLI, VERT };

    /// Nobody need keep it: the map holds a copy until it leaves the stage.
    ScrollCamera(BlockMapGpu& map, PetGpu& player, Course couse = VERT);

private:
    void onEnterframe() const;
    void followUp() const;

    BlockMapGpu& map_;
    std::shared_ptr<const PetGpu> player_;
    Course couse_;
};

}  // namespace run
