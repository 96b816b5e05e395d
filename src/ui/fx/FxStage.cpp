/*
 * Announces a stage number on a banner that sits on the root and removes itself after three
 * seconds. Only the text field inside it rises, by 20 in one second from where the symbol places
 * it; the banner itself stays put.
 */
#include "ui/fx/FxStage.h"

#include "engine/display/TextField.h"
#include "engine/symbol/Library.h"
#include "framework/Framework.h"

namespace ui {
namespace {

constexpr engine::Point kPlace{320, 250};
constexpr double kRise = 20;
constexpr double kRiseSeconds = 1;
constexpr double kShownMs = 3000;

}  // namespace

std::shared_ptr<FxStage> FxStage::create(int level) {
    auto banner =
        framework::Framework::root().addChild(engine::instantiate<FxStage>("Res_fxStage"));
    banner->setPosition(kPlace);
    auto& tf = banner->child<engine::TextField>("tf");
    tf.setText("Stage " + std::to_string(level));
    banner->tween(tf, &FxStage::y,
                  {tf.y, tf.y - kRise, engine::seconds(kRiseSeconds), engine::ease::regularIn});
    banner->after(kShownMs, [&self = *banner] { self.removeFromParent(); });
    return banner;
}

}  // namespace ui
