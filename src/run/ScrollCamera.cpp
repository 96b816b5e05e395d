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

void followUp(BlockMapGpu& map, const PetGpu& player) {
    if (const double above = kBandTop - (map.y + player.y); above > 0) map.y += above;
    if (const double below = kBandBottom - (map.y + player.y); below < 0) {
        map.y = std::max(map.y + below, 0.0);
    }
}

}  // namespace

void ScrollCamera::follow(BlockMapGpu& map, PetGpu& player, Course couse) {
    map.listen(framework::GpuMain::getInst(), engine::Event::ENTER_FRAME,
               [&map, pet = engine::Owner::sharedOf(player), couse] {
                   if (couse == VERT) {
                       followUp(map, *pet);
                   } else {
                       map.x = std::clamp(kSideViewX - pet->x, kSideViewMin, kSideViewMax);
                   }
                   map.spr_ui->setPosition({-map.x, -map.y});
               });
}

}  // namespace run
