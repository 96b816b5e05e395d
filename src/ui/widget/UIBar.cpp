#include "ui/widget/UIBar.h"

#include <algorithm>

namespace ui {
namespace {

constexpr double kGlideSeconds = 0.5;

}  // namespace

void UIBar::init(unsigned maximum) {
    value_max = value_ = value_tmp = maximum;
}

void UIBar::setValue(double newValue) {
    tw_time.cancel();
    value_ = newValue;
    show(newValue);
}

void UIBar::value(double newValue) {
    tw_time.cancel();
    value_ = std::clamp(newValue, 0.0, value_max);
    const engine::Motion glide{value_tmp, value_, engine::seconds(rate + kGlideSeconds),
                               engine::ease::regularOut};
    tw_time = tween(glide, [this](double shown) {
        show(shown);
        dispatchEvent(engine::Event::CHANGE);
    });
    tw_time.then([this] { dispatchEvent(engine::Event::COMPLETE); });
}

void UIBar::show(double shown) {
    value_tmp = shown;
    const double share = value_max > 0 ? std::clamp(shown / value_max, 0.0, 1.0) : 0;
    gotoAndStop(static_cast<int>(totalFrames() - share * totalFrames()));
}

}  // namespace ui
