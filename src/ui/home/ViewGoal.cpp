/*
 * Fills the goal bar from its previous target to the current count, and sends COMPLETE whenever
 * the full mark is crossed, in either direction. The target is shared outside the panel, so a new
 * panel picks up from it.
 */
#include "ui/home/ViewGoal.h"

#include <algorithm>

#include "engine/display/TextField.h"
#include "progress/GoldManager.h"
#include "ui/popup/PopMysteryBox.h"
#include "ui/widget/CircleButton.h"
#include "ui/widget/OnStage.h"

namespace ui {
namespace {

constexpr double kGoal = PopMysteryBox::PAY;
constexpr double kNeverShown = -1;
constexpr double kFirstFillDelayMs = 500;
constexpr double kFillSeconds = 0.5;
constexpr double kBarLength = 230;

struct Shown {
    double exp = kNeverShown;
};

}  // namespace

ViewGoal* ViewGoal::getInstance() {
    return OnStage<ViewGoal>::get();
}

double& ViewGoal::prev_exp() {
    return engine::shared<Shown>().exp;
}

void ViewGoal::setUp() {
    OnStage<ViewGoal>::set(*this);
    if (prev_exp() == kNeverShown) {
        prev_exp() = 0;
        after(kFirstFillDelayMs, [this] { update(); });
    }
    draw(prev_exp());
    child<CircleButton>("btn").stop();
}

void ViewGoal::update() {
    const double exp = progress::GoldManager::getInstance().coin_exp();
    // A full bar with a count below the goal means the box was claimed, so the fill starts from 0.
    const bool claimed = isComplete && exp < kGoal;
    const double from = claimed ? 0 : prev_exp();
    // Stored before the tween, because draw() sends COMPLETE on the way and ViewBox judges
    // fullness by this value.
    prev_exp() = exp;
    tw.cancel();
    tw = tween({from, exp, engine::seconds(kFillSeconds)}, [this](double value) { draw(value); });
}

void ViewGoal::draw(double value) {
    if (!isComplete) {
        const double share = std::clamp(value / kGoal, 0.0, 1.0);
        auto& bar = child<Clip>("bar");
        bar.gotoAndStop(static_cast<int>(share * bar.totalFrames()));
        // At half the goal the icon stands 115 to the right of the bar's x.
        child("icon").x = bar.x + share * kBarLength;
        child<engine::TextField>("tf_coin").setText(std::to_string(static_cast<int>(value)));
    }
    if (isComplete == (value >= kGoal)) return;
    isComplete = !isComplete;
    dispatchEvent(engine::Event::COMPLETE);
}

}  // namespace ui
