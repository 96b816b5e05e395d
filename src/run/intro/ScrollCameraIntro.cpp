#include "run/intro/ScrollCameraIntro.h"

#include <algorithm>

#include "framework/GpuMain.h"
#include "run/block/BlockMapGpu.h"
#include "run/pet/PetGpu.h"

namespace run {

namespace {

constexpr double kStartX = -20;
constexpr double kEndX = -1200;

// The pet's place on the screen gives up its lead over this stretch, to show more of what is ahead.
constexpr double kHoldX = 350;
constexpr double kLead = 100;
constexpr double kEaseFrom = 580;
constexpr double kEaseTo = 980;

double wantedX(double mx, double petX) {
    const double f = std::min(1 - (-mx - kEaseFrom) / (kEaseTo - kEaseFrom), 1.0);
    return mx + (kHoldX + kLead * f - (mx + petX));
}

}  // namespace

void ScrollCameraIntro::follow(engine::DisplayObject& area, BlockMapGpu& map, PetGpu& player) {
    using engine::Owner;
    map.listen(framework::GpuMain::getInst(), engine::Event::ENTER_FRAME,
               [&map, scenery = Owner::sharedOf(area), pet = Owner::sharedOf(player),
                max_x = kStartX]() mutable {
                   max_x = std::min(wantedX(map.x, pet->x), max_x);
                   scenery->x = map.x = std::max(max_x, kEndX);
                   map.spr_ui->setPosition({-map.x, -map.y});
               });
}

}  // namespace run
