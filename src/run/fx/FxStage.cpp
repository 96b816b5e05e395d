#include "run/fx/FxStage.h"

#include "engine/display/TextField.h"
#include "framework/GpuMain.h"
#include "framework/Localizing.h"

namespace run {

namespace {

constexpr engine::Rect kBox{110, 100, 420, 200};
constexpr double kShownMs = 3000;
constexpr double kFadeMs = 250;

std::shared_ptr<engine::TextField> makeText(int level) {
    engine::TextStyle style;
    style.size = 70;
    style.color = engine::Color::rgb(0x00CCCC);
    style.outlineColor = engine::Color::rgb(0x2E1B2B);
    style.outline = 0.1;
    auto text = engine::make<engine::TextField>(kBox.width, kBox.height, style);
    text->name = "tf_stage";
    text->centre();
    text->setText(framework::Localizing::get("run-stage", level));
    return text;
}

}  // namespace

std::shared_ptr<FxStage> FxStage::create(int level) {
    const auto banner = engine::make<FxStage>();
    FxStage& self = *banner;
    self.touchable = false;
    self.setPosition(kBox.centre());
    self.addChild(makeText(level));
    self.tween({0.4, 1, engine::seconds(0.35), engine::ease::backOut},
               [&self](double scale) { self.setScale(scale); });
    self.after(kShownMs - kFadeMs, [&self] {
        self.tween(self, &DisplayObject::alpha, {1, 0, engine::seconds(kFadeMs / 1000)});
    });
    self.after(kShownMs, [&self] { self.removeFromParent(); });
    return framework::GpuMain::getInst().addChild(banner);
}

}  // namespace run
