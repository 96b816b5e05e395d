/*
 * Shows a banner with the level's localized text. It grows from 0.4 to full size with a slight
 * overshoot, then fades and is removed after three seconds.
 */
#include "run/fx/FxStage.h"

#include "engine/display/TextField.h"
#include "engine/symbol/Library.h"
#include "framework/GpuMain.h"
#include "framework/Localizing.h"

namespace run {

namespace {

constexpr engine::Point kCentre{320, 200};
constexpr double kShownMs = 3000;
constexpr double kFadeMs = 250;

}  // namespace

std::shared_ptr<FxStage> FxStage::create(int level) {
    const auto banner = engine::make<FxStage>();
    FxStage& self = *banner;
    self.touchable = false;
    self.setPosition(kCentre);
    self.addChild(engine::instantiate("Res_stageBanner"))
        ->child<engine::TextField>("tf_stage")
        .setText(framework::Localizing::get("run-stage", level));
    self.tween({0.4, 1, engine::seconds(0.35), engine::ease::backOut},
               [&self](double scale) { self.setScale(scale); });
    // The fade starts at 3000 - 250 = 2750 ms, so that it ends just as the banner is removed.
    self.after(kShownMs - kFadeMs, [&self] {
        self.tween(self, &DisplayObject::alpha, {1, 0, engine::seconds(kFadeMs / 1000)});
    });
    self.after(kShownMs, [&self] { self.removeFromParent(); });
    return framework::GpuMain::getInst().addChild(banner);
}

}  // namespace run
