#pragma once

#include <vector>

#include "engine/display/Image.h"

namespace engine {

/// An image that loops through textures while it is on the stage.
class Flipbook : public Image {
public:
    Flipbook(std::vector<Texture> pages, int pagesPerSecond)
        : Image(pages.at(0)), pages_(std::move(pages)), pagesPerSecond_(pagesPerSecond) {
        animated = true;
    }

protected:
    void animate() override {
        texture = pages_[++frame_ * pagesPerSecond_ / kFramesPerSecond % pages_.size()];
    }

private:
    std::vector<Texture> pages_;
    std::size_t pagesPerSecond_;
    std::size_t frame_ = 0;
};

}  // namespace engine
