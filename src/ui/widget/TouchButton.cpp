#include "ui/widget/TouchButton.h"

#include "engine/display/Stage.h"
#include "framework/Framework.h"
#include "framework/GameSound.h"
#include "framework/util/GrayFilter.h"

namespace ui {
namespace {

using engine::PointerEvent;
using framework::Framework;

constexpr double kPressedScale = 1.1;
constexpr double kReleasedScale = 0.9;
constexpr double kBounceSeconds = 0.2;

}  // namespace

void TouchButton::setUp() {
    init_sx = scaleX;
    init_sy = scaleY;
    engine::DisplayObject* hit = find("hit");
    listen(hit ? *hit : *this, PointerEvent::MOUSE_DOWN, [this] {
        isPress_ = true;
        bounce(1, kPressedScale);
        Framework::sound().btn2();
    });
    listen(engine::stage(), PointerEvent::MOUSE_UP, [this] {
        if (!std::exchange(isPress_, false)) return;
        bounce(kReleasedScale, 1);
        Framework::sound().btn1();
    });
}

void TouchButton::bounce(double from, double to) {
    tm.remove();
    tm.push(tween({from, to, engine::seconds(kBounceSeconds), engine::ease::regularOut},
                  [this](double scale) {
                      scaleX = init_sx * scale;
                      scaleY = init_sy * scale;
                  }));
}

void TouchButton::able() {
    touchable = isTouch_ = true;
    filter.reset();
}

void TouchButton::disable(bool grey) {
    touchable = isTouch_ = false;
    if (grey) filter = framework::GrayFilter::create();
}

}  // namespace ui
