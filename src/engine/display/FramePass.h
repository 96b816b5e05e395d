#pragma once

#include <vector>

#include "engine/display/DisplayObject.h"

namespace engine {

/// One frame of a tree: clips move on, then ENTER_FRAME is heard depth first, parents before
/// children. Who takes part is settled at the start, so a newcomer first runs in the next frame.
class FramePass {
public:
    void play(DisplayObject& root, const DisplayObject* except = nullptr);

private:
    struct Animation {
        std::shared_ptr<DisplayObject> object;
        unsigned life;
    };
    void gather(const std::shared_ptr<DisplayObject>& object, const DisplayObject* except);

    std::vector<Animation> animations_;
    Listeners listeners_;
};

}  // namespace engine
