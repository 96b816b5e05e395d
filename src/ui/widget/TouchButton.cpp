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
    DisplayObject* hit = find("hit");
    listen(hit ? *hit : *this, PointerEvent::MOUSE_DOWN, [this] { press(); });
    listen(engine::stage(), PointerEvent::MOUSE_UP, [this] { release(); });
}

void TouchButton::able() {
    isTouch_ = touchable = true;
    filter.reset();
}

void TouchButton::disable(bool grey) {
    isTouch_ = touchable = false;
    if (grey) filter = framework::GrayFilter::create();
}

void TouchButton::press() {
    isPress = true;
    bounce(1, kPressedScale);
    Framework::sound().btn2();
}

void TouchButton::release() {
    if (!isPress) return;
    isPress = false;
    bounce(kReleasedScale, 1);
    Framework::sound().btn1();
}

void TouchButton::bounce(double from, double to) {
    tm.remove();
    tm.push(tween({from, to, engine::seconds(kBounceSeconds), engine::ease::regularOut},
                  [this](double factor) {
                      scaleX = init_sx * factor;
                      scaleY = init_sy * factor;
                  }));
}

}  // namespace ui
