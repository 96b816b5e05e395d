#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"

namespace framework {

/// The root of the GPU layer: the run and the backdrops, in points, below the vector list.
class GpuMain : public engine::Sprite {
public:
    /// Puts it on the stage, fitted to the screen from then on.
    static void init();
    static GpuMain& getInst();

    /// Keeps touches from the layer until every lock has been undone.
    void clickLock();
    void clickUnlock();

private:
    void fit();

    std::shared_ptr<engine::Quad> quad_;
    int m_count = 0;
};

}  // namespace framework
