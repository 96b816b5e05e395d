#pragma once

#include "run/block/BlockMapGpu.h"

namespace run {

/// The intro's fixed map: a hurdle to jump, and four tough blocks under a roof. Its walls are
/// invisible; the scenery shows what stands there.
class BlockMapIntroGpu : public BlockMapGpu {
public:
    /// Closes the way back.
    void intro2();

protected:
    void initMap() override;

private:
    BlockBase& createLanded(int i, int ii, int type, int kind = kRandomKind);
    BlockBase& createWall(int i, int ii);
};

}  // namespace run
