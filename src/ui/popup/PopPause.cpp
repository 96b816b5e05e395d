/*
 * Holds the run paused while the popup is on the stage, and hands over to the PopResume countdown
 * when it leaves, whichever way it was closed.
 */
#include "ui/popup/PopPause.h"

#include "progress/InvenManager.h"
#include "run/ControllerGpu.h"
#include "ui/character/CustomCharacter.h"
#include "ui/popup/PopResume.h"

namespace ui {
namespace {

engine::DisplayObject* pauseButton() {
    const auto* hud = run::ControllerGpu::instance();
    return hud ? hud->ui_pause.get() : nullptr;
}

}  // namespace

std::shared_ptr<PopPause> PopPause::create() {
    const auto* button = pauseButton();
    if (instance() || !button || !button->visible) return nullptr;
    auto popup = showPopup<PopPause>("Res_pop_pause");
    // Ends a countdown still running from an earlier pause, which would otherwise reach its end
    // and send COMPLETE under this popup.
    PopResume::clear();
    return popup;
}

void PopPause::setUp() {
    pause_.take();
    child<CustomCharacter>("pet").copyLook(progress::InvenManager::getInstance().customData);
    onClick("btn_resume", [this] { remove(); });
    listen(*this, engine::Event::REMOVED_FROM_STAGE, [this] { onRemove(); });
}

void PopPause::onRemove() {
    // The countdown takes its own hold before this one is released, so the run stays paused in
    // between.
    PopResume::create();
    pause_.release();
    // The player may pause again during the countdown.
    if (auto* button = pauseButton()) button->visible = true;
}

}  // namespace ui
