#pragma once

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"

namespace run {

/// A piece of a broken block: it flies up, spins and shrinks away.
class FxBlockGpu : public engine::Sprite {
public:
    /// On the map if there is one, else on the GPU root.
    static std::shared_ptr<FxBlockGpu> create(double x, double y, int kind = 0, double scale = 1);

protected:
    void setUp() override;

private:
    void init(int blockKind, double scale);
    void onEnterframe();

    engine::Image* img = nullptr;
    int kind = 0;
    double _scale = 1;
    double dx = 0;
    double dy = 0;
    int life = 0;  ///< frames left
};

}  // namespace run
