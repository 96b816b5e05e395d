/*
 * Floats one of two pictures up from a place on the map while it fades, then removes it. setUp
 * makes both pictures, and create picks the one that shows. A map must exist, as the label goes on
 * its front layer.
 */
#include "run/fx/FxDouble.h"

#include "framework/StageData.h"
#include "run/Pictures.h"
#include "run/Pooled.h"
#include "run/block/BlockMapGpu.h"

namespace run {

namespace {

constexpr double kAbove = 100;
constexpr double kRise = 50;

}  // namespace

std::shared_ptr<FxDouble> FxDouble::create(double x, double y, bool gold) {
    const engine::Point at = x == 0 && y == 0 ? framework::StageData::centre : engine::Point{x, y};
    const auto label = Pooled<FxDouble>::create();
    label->setPosition({at.x, at.y - kAbove});
    // tw takes the current y as its starting height, so the position has to be set first.
    label->tw();
    label->forGold_->visible = gold;
    label->forGems_->visible = !gold;
    return BlockMapGpu::getInstance()->spr_front->addChild(label);
}

void FxDouble::setUp() {
    forGold_ = addChild(centredPicture("fx_double1", 1.5)).get();
    forGems_ = addChild(centredPicture("fx_double2", 1.5)).get();
}

void FxDouble::tw(double seconds) {
    tween({0, 1, engine::seconds(seconds), engine::ease::regularInOut}, [this, from = y](double t) {
        y = from - kRise * t;
        // Halfway through, alpha is still 0.75; most of the fading comes late.
        alpha = 1 - t * t;
    }).then([this] { removeFromParent(); });
}

}  // namespace run
