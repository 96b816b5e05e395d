/*
 * Asks a question whose buttons stay invisible and dead for the first second. However the popup
 * closes, its removal from the stage logs the answer, and result is still false then unless yes
 * was pressed.
 */
#include "ui/popup/PopAsk.h"

#include <fmt/core.h>

#include "engine/display/TextField.h"
#include "mobile/FlurryManager.h"

namespace ui {
namespace {

constexpr double kReadingMs = 1000;

}  // namespace

std::shared_ptr<PopAsk> PopAsk::create() {
    return showPopup<PopAsk>("Res_pop_ask");
}

void PopAsk::msg(std::string text) {
    child<engine::TextField>("tf_msg").setText(std::move(text));
}

void PopAsk::setUp() {
    offerButtons(false);
    after(kReadingMs, [this] { offerButtons(true); });

    onClick("btn_yes", [this] {
        // Set before remove(), because the removal handler reads it for the log.
        result = true;
        dispatchEvent(engine::Event::COMPLETE);
        remove();
    });
    onClick("btn_no", [this] { remove(); });
    listen(*this, engine::Event::REMOVED_FROM_STAGE, [this] { logAnswer(); });
}

void PopAsk::offerButtons(bool offered) {
    for (const char* button : {"btn_yes", "btn_no"}) {
        child(button).alpha = offered ? 1 : 0;
        child(button).touchable = offered;
    }
}

void PopAsk::logAnswer() const {
    if (need == 0) return;
    mobile::FlurryManager::action(fmt::format("PopAsk-{}-{}", need, result ? "yes" : "no"));
}

}  // namespace ui
