#pragma once

#include <array>

#include "engine/display/Image.h"
#include "engine/display/Sprite.h"
#include "run/block/BlockResourceManager.h"

namespace run {

/// Which neighbours of a block belong to the same shape.
struct Joins {
    bool right = false;
    bool down = false;
    bool left = false;
    bool up = false;
    bool upLeft = false;
    bool upRight = false;
    bool downLeft = false;
    bool downRight = false;
};

/// A block's picture: four quarters, chosen so that touching blocks of a kind read as one blob.
class LinkTile : public engine::Sprite {
public:
    /// Draws a lone block of that kind.
    void init(int blockKind);
    void display(const Joins& joins = {});

    int kind = 0;

private:
    void show(BlockResourceManager::Quarter quarter, bool first, bool second, bool diagonal);

    std::array<engine::Image*, 4> images_{};
};

}  // namespace run
