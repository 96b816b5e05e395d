/*
 * Turns named textures of the atlas into scaled display images, with centring built on top of the
 * plain picture and a flipbook for the animated one.
 */
#include "run/Pictures.h"

#include "engine/display/Flipbook.h"
#include "framework/GameATF.h"

namespace run {

std::shared_ptr<engine::Image> picture(std::string_view texture, double scale) {
    auto image = engine::make<engine::Image>(framework::GameATF::texture(texture));
    image->setScale(scale);
    return image;
}

std::shared_ptr<engine::Image> centredPicture(std::string_view texture, double scale) {
    auto image = picture(texture, scale);
    image->centre();
    return image;
}

std::shared_ptr<engine::Image> flappingChick() {
    constexpr int kPagesPerSecond = 30;
    // Callers receive the flipbook through its Image base, so they handle it like a still picture.
    auto chick =
        engine::make<engine::Flipbook>(framework::GameATF::sequence("chick_"), kPagesPerSecond);
    chick->centre();
    return chick;
}

}  // namespace run
