/*
 * Flies a can from a fixed start over a turning point to its target, in two chained legs, and
 * flashes it on request. The flash has a manager of its own, so that a new one replaces the last
 * without stopping the flight.
 */
#include "ui/fx/FxCan.h"

#include "engine/symbol/Library.h"
#include "framework/Framework.h"
#include "framework/GameSound.h"

namespace ui {
namespace {

using framework::Framework;

constexpr double kBrightest = 200;  // of 255
constexpr double kFlashGrowth = 0.5;
constexpr double kFlashSeconds = 0.3;

constexpr engine::Point kStart{209, 360};  // where the game-over popup shows the can
constexpr double kLift = 50;
constexpr double kRiseSeconds = 0.4;
constexpr double kFallSeconds = 0.6;

constexpr engine::ColorMatrix FLASHING_MATRIX(double brightness) {
    const auto p = static_cast<float>(brightness / 255);
    // The fifth column is added to each channel, as a fraction of 1: brightness 200 lifts red,
    // green and blue by about 0.78.
    return {{1, 0, 0, 0, p,  //
             0, 1, 0, 0, p,  //
             0, 0, 1, 0, p,  //
             0, 0, 0, 1, 0.001F / 255}};
}

}  // namespace

std::shared_ptr<FxCan> FxCan::create(double tx, double ty, bool premium) {
    auto can = Framework::root().addChild(engine::instantiate<FxCan>("Res_slot_can_img"));
    can->touchable = false;
    if (premium) can->gotoAndStop(kPremiumFrame);
    can->fxEnd();
    can->setPosition(kStart);

    // Halfway along and 50 above the start: for tx = 109 the turn is at (159, 310).
    const engine::Point turn{(kStart.x + tx) / 2, kStart.y - kLift};
    can->glideTo(turn, kRiseSeconds, engine::ease::regularOut).then([&self = *can, tx, ty] {
        self.glideTo({tx, ty}, kFallSeconds, engine::ease::regularIn).then([&self] {
            // Sent before the removal, so listeners still find the can on its parent.
            self.dispatchEvent(engine::Event::COMPLETE);
            self.removeFromParent();
        });
    });
    Framework::sound().key();
    return can;
}

void FxCan::fxStart() {
    flash(0, kBrightest);
    Framework::sound().item();
}

void FxCan::fxEnd() {
    flash(kBrightest, 0);
    Framework::sound().small();
}

void FxCan::flash(double from, double to) {
    tm.remove();
    tm.push(tween({from, to, engine::seconds(kFlashSeconds)}, [this](double brightness) {
        filter = FLASHING_MATRIX(brightness);
        // At brightness 200 the can is 1.5 times its size, and at 0 it is back to 1.
        setScale(1 + brightness / kBrightest * kFlashGrowth);
    }));
}

engine::Tween FxCan::glideTo(engine::Point to, double seconds, engine::Easing fall) {
    tween(*this, &FxCan::x, {x, to.x, engine::seconds(seconds)});
    // Both axes take the same time, so waiting for y alone is enough to chain the next leg.
    return tween(*this, &FxCan::y, {y, to.y, engine::seconds(seconds), fall});
}

}  // namespace ui
