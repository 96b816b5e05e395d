/*
 * Drives a gauge by scaling it vertically. value_ is where it is heading and value_tmp what it
 * shows; a tween moves the second towards the first.
 */
#include "framework/util/UIBar.h"

#include <algorithm>

#include "framework/util/TimeBarEvent.h"

namespace framework {
namespace {
constexpr double kShortestGlideSeconds = 0.5;
constexpr double kValuePerSecond = 100;
}  // namespace

void UIBar::init(double maximum) {
    value_max = value_ = value_tmp = maximum;
}

void UIBar::setValue(double newValue) {
    value_ = newValue;
    show(newValue);
}

void UIBar::value(double newValue) {
    value_ = std::max(0.0, std::min(newValue, value_max));
    // Otherwise two glides would both move the bar.
    glide_.cancel();
    // The time depends on the target, not the distance: 100 takes 1.5 s and 0 takes 0.5 s.
    const auto duration = engine::seconds(value_ / kValuePerSecond + kShortestGlideSeconds);
    glide_ = tween({value_tmp, value_, duration, engine::ease::regularOut}, [this](double shown) {
                 show(shown);
                 send(TimeBarEvent::CHANGE);
             }).then([this] { send(TimeBarEvent::COMPLETE); });
}

void UIBar::show(double shown) {
    value_tmp = shown;
    // A maximum of 0 gives an empty gauge, not a division by zero.
    scaleY = value_max > 0 ? shown / value_max : 0;
}

void UIBar::send(engine::EventType type) {
    TimeBarEvent event(type);
    dispatchEvent(event);
}

}  // namespace framework
