/*
 * Moves the map on each frame to follow the pet. The vertical course shifts it only when the pet
 * leaves a fixed band, while the other course ties the map's x to the pet's.
 */
#include "run/ScrollCamera.h"

#include <algorithm>

#include "framework/GpuMain.h"
#include "run/block/BlockMapGpu.h"
#include "run/pet/PetGpu.h"

namespace run {

namespace {

// The band of the screen in which the pet moves freely.
constexpr double kBandTop = 300;
constexpr double kBandBottom = 660;

constexpr double kSideViewX = 300;
constexpr double kSideViewMin = -1250;
constexpr double kSideViewMax = -20;

}  // namespace

ScrollCamera::ScrollCamera(BlockMapGpu& map, PetGpu& player, Course couse)
    : map_(map), player_(engine::Owner::sharedOf(player)), couse_(couse) {
    // The lambda holds a copy of the camera, and with it shared ownership of the pet.
    map.listen(framework::GpuMain::getInst(), engine::Event::ENTER_FRAME,
               [*this] { onEnterframe(); });
}

void ScrollCamera::onEnterframe() const {
    if (couse_ == VERT) {
        followUp();
    } else {
        map_.x = std::clamp(kSideViewX - player_->x, kSideViewMin, kSideViewMax);
    }
    // Undoing the scroll keeps this layer fixed on the screen.
    map_.spr_ui->setPosition({-map_.x, -map_.y});
}

void ScrollCamera::followUp() const {
    // A pet at screen y 200 pushes the map down by 100, which puts it back on the band's top edge.
    if (const double above = kBandTop - (map_.y + player_->y); above > 0) map_.y += above;
    if (const double below = kBandBottom - (map_.y + player_->y); below < 0) {
        map_.y = std::max(map_.y + below, 0.0);
    }
}

}  // namespace run
