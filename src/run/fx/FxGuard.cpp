/*
 * Builds the notice from a library symbol, fills in its localized text, places it halfway across
 * the stage and 30% down, and takes it off the root again after three seconds.
 */
#include "run/fx/FxGuard.h"

#include "engine/display/TextField.h"
#include "engine/symbol/Library.h"
#include "framework/Framework.h"
#include "framework/Localizing.h"
#include "framework/StageData.h"

namespace run {

namespace {
constexpr double kShownMs = 3000;
}

std::shared_ptr<FxGuard> FxGuard::create(std::string_view key) {
    using framework::StageData;
    const auto notice = engine::instantiate<FxGuard>("Res_fxGuard");
    notice->setPosition({StageData::stageWidth * 0.5, StageData::stageHeight * 0.3});
    notice->child<engine::TextField>("tf").setText(framework::Localizing::get(key));
    notice->after(kShownMs, [&self = *notice] { self.removeFromParent(); });
    return framework::Framework::root().addChild(notice);
}

}  // namespace run
