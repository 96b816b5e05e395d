/*
 * Plays the countdown clip while holding the pause. Reaching kCompleteFrame sends COMPLETE, while
 * clear() or another early removal only releases the hold.
 */
#include "ui/popup/PopResume.h"

#include "ui/popup/Popup.h"
#include "ui/widget/OnStage.h"

namespace ui {
namespace {

constexpr int kCompleteFrame = 181;

}  // namespace

std::shared_ptr<PopResume> PopResume::create() {
    return showPopup<PopResume>("Res_pop_resume");
}

void PopResume::clear() {
    if (auto* countdown = OnStage<PopResume>::get()) countdown->removeFromParent();
}

void PopResume::setUp() {
    OnStage<PopResume>::set(*this);
    pause_.take();
    script(kCompleteFrame, [this] { complete(); });
    listen(*this, engine::Event::REMOVED_FROM_STAGE, [this] { pause_.release(); });
}

void PopResume::complete() {
    stop();
    // Released before COMPLETE, so that listeners find the hold gone. The removal below releases
    // it again, so a second release must do no harm.
    pause_.release();
    dispatchEvent(engine::Event::COMPLETE);
    removeFromParent();
}

}  // namespace ui
