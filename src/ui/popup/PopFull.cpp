/*
 * Handles both answers to the question. Yes clears a flag that is kept in memory and not saved,
 * then sends COMPLETE before the popup goes; no leaves for home through the game-over popup, if
 * one is open.
 */
#include "ui/popup/PopFull.h"

#include "engine/core/AppState.h"
#include "mobile/FlurryManager.h"
#include "ui/popup/PopGameover.h"
#include "ui/popup/Popup.h"

namespace ui {
namespace {

struct Asked {
    bool isFirst = true;
};

}  // namespace

std::shared_ptr<PopFull> PopFull::create() {
    return showPopup<PopFull>("Res_popFull");
}

bool PopFull::isFirst() {
    return engine::shared<Asked>().isFirst;
}

void PopFull::setUp() {
    mobile::FlurryManager::action("PopFull");
    onClick("btn_yes", [this] {
        engine::shared<Asked>().isFirst = false;
        dispatchEvent(engine::Event::COMPLETE);
        removeFromParent();
    });
    onClick("btn_no", [this] {
        if (auto* gameover = PopGameover::instance()) gameover->goMain();
        removeFromParent();
    });
}

}  // namespace ui
