#include "run/intro/ScrollCameraIntro.h"

#include <algorithm>

#include "framework/GpuMain.h"
#include "run/block/BlockMapGpu.h"
#include "run/pet/PetGpu.h"

namespace run {

namespace {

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

ScrollCameraIntro::ScrollCameraIntro(engine::DisplayObject& area, BlockMapGpu& map, PetGpu& player)
    : area_(engine::Owner::sharedOf(area)), map_(map), player_(engine::Owner::sharedOf(player)) {
    map.listen(framework::GpuMain::getInst(), engine::Event::ENTER_FRAME,
               [*this]() mutable { onEnterframe(); });
}

void ScrollCameraIntro::onEnterframe() {
    max_x = std::min(wantedX(map_.x, player_->x), max_x);
    area_->x = map_.x = std::max(max_x, kEndX);
    map_.spr_ui->setPosition({-map_.x, -map_.y});
}

}  // namespace run
