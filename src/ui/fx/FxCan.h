#pragma once

#include <memory>

#include "engine/symbol/Clip.h"
#include "framework/util/TweenManager.h"

namespace ui {

/// A run's can: it flashes white in the game-over popup, and flies on from there into its slot.
class FxCan : public engine::Clip {
public:
    static constexpr int kPremiumFrame = 2;

    /// Sends COMPLETE when it lands, and then leaves.
    static std::shared_ptr<FxCan> create(double tx, double ty, bool premium = false);

    void fxStart();
    void fxEnd();

private:
    void flash(double from, double to);
    /// One leg of the arc: even along x, eased along y.
    engine::Tween glideTo(engine::Point to, double seconds, engine::Easing fall);

    framework::TweenManager tm;
};

}  // namespace ui
