/*
 * Shows a button for each of four languages, ticks the current one and applies the pick. The new
 * mode is set before anything else, English alone also resets the home screen, and CLOSE goes out
 * before the removal; the close button sends no CLOSE.
 */
#include "ui/popup/PopLocal.h"

#include <string>

#include "framework/GameScene.h"
#include "framework/Localizing.h"

namespace ui {

using framework::Localizing;

std::shared_ptr<PopLocal> PopLocal::create() {
    return showPopup<PopLocal>("Res_pop_local");
}

void PopLocal::setUp() {
    for (const auto language : {Localizing::EN, Localizing::ES, Localizing::PT, Localizing::KO}) {
        const std::string button = "btn_" + std::string(language);
        child<engine::Sprite>(button).child("tick").visible = language == Localizing::getMode();
        onClick(button, [this, language] { pick(language); });
    }
    onClick("btn_close", [this] { remove(); });
}

void PopLocal::pick(std::string_view language) {
    Localizing::setMode(language);
    if (language == Localizing::EN) framework::Framework::scene().goHomeReset();
    dispatchEvent(engine::Event::CLOSE);
    remove();
}

}  // namespace ui
