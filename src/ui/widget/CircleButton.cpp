#include "ui/widget/CircleButton.h"

namespace ui {
namespace {

constexpr double kPeakScale = 1.1;
constexpr double kSwellSeconds = 0.34;

}  // namespace

void CircleButton::setUp() {
    sx = scaleX;
    sy = scaleY;
    tween();
}

void CircleButton::stop() {
    pulse_.cancel();
}

void CircleButton::tween() {
    pulse_.cancel();
    const engine::Motion swell{1, kPeakScale, engine::seconds(kSwellSeconds),
                               engine::ease::regularInOut};
    pulse_ = Clip::tween(swell, [this](double factor) {
        scaleX = sx * factor;
        scaleY = sy * factor;
    });
    pulse_.yoyo();
}

}  // namespace ui
