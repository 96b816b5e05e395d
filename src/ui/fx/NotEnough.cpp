/*
 * Signals a refusal with a buzzer and a notice that rises for half a second and then removes
 * itself. The longer overload shakes the button first and leaves the rest to the shorter one,
 * which picks the symbol by the value of Lack.
 */
#include "ui/fx/NotEnough.h"

#include <array>

#include "engine/symbol/Library.h"
#include "framework/Framework.h"
#include "framework/GameSound.h"
#include "framework/StageData.h"
#include "framework/util/Shock.h"

namespace ui {
namespace {

using engine::DisplayObject;

// In the order of Lack.
constexpr std::array kNotices{"Res_fx_not_enough_gold", "Res_fx_not_enough_gem",
                              "Res_fx_not_enough_slot"};
constexpr double kFromY = 300;
constexpr double kToY = 200;
constexpr double kRiseSeconds = 0.5;

}  // namespace

void showNotEnough(engine::Sprite& screen, Lack lack, DisplayObject& button, double power) {
    framework::Shock::start(button, &DisplayObject::x, power);
    showNotEnough(screen, lack);
}

void showNotEnough(engine::Sprite& screen, Lack lack) {
    framework::Framework::sound().cannot();
    auto& notice = *screen.addChild(engine::instantiate(kNotices[static_cast<std::size_t>(lack)]));
    notice.x = framework::StageData::centre.x;
    // The notice can pass over the controls of the screen, so it must not take presses meant for
    // them.
    notice.touchable = false;
    const engine::Motion rise{kFromY, kToY, engine::seconds(kRiseSeconds), engine::ease::regularIn};
    notice.tween(notice, &DisplayObject::y, rise).then([&notice] { notice.removeFromParent(); });
}

}  // namespace ui
