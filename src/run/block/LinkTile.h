#pragma once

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
    void show(engine::Image*& image, BlockResourceManager::Quarter quarter, int code);

    engine::Image* image_lt = nullptr;
    engine::Image* image_lb = nullptr;
    engine::Image* image_rb = nullptr;
    engine::Image* image_rt = nullptr;
};

}  // namespace run
