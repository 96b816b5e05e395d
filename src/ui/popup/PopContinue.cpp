/*
 * Asks whether the run goes on after a death, and turns the answer into one of two events. Yes
 * hides the popup but keeps it on the stage during PopResume's countdown, and then sends CONNECT.
 * Leaving the stage in any other way runs decline(), which sends COMPLETE. With no video loaded
 * the popup stays invisible and declines by itself.
 */
#include "ui/popup/PopContinue.h"

#include "engine/core/AppState.h"
#include "framework/GameSound.h"
#include "mobile/ADMobUtil.h"
#include "progress/InvenManager.h"
#include "ui/character/CustomCharacter.h"
#include "ui/popup/PopResume.h"

namespace ui {
namespace {

using engine::Event;
using mobile::ADMobUtil;

struct OwedVideo {
    bool isStartAd = false;
};

}  // namespace

std::shared_ptr<PopContinue> PopContinue::create() {
    return showPopup<PopContinue>("Res_pop_continue");
}

bool& PopContinue::isStartAd() {
    return engine::shared<OwedVideo>().isStartAd;
}

void PopContinue::setUp() {
    const auto& equipped = progress::InvenManager::getInstance().customData;
    child<CustomCharacter>("pet").customData.setBody(equipped.body());
    onClick("btn_ok", [this] { accept(); });
    onClick("btn_close", [this] { remove(); });
    declining_ = listen(*this, Event::REMOVED_FROM_STAGE, [this] { decline(); });

    visible = ADMobUtil::getInstance().isRewardedVideoReady();
    if (visible) {
        framework::Framework::sound().healing();
        pause_.take();
    } else {
        after(0, [this] { remove(); });  // by then the caller is listening
    }
}

void PopContinue::accept() {
    visible = false;
    listenOnce(*PopResume::create(), Event::COMPLETE, [this] {
        dispatchEvent(Event::CONNECT);
        // Cancelled before remove(), or the removal would send COMPLETE as well and end the run
        // that has just gone on.
        declining_.cancel();
        remove();
    });
    pause_.release();  // the countdown holds the run from here on
    // The player owes a video only if one is still loaded at this moment.
    if (ADMobUtil::getInstance().isRewardedVideoReady()) isStartAd() = true;
}

void PopContinue::decline() {
    PopResume::clear();  // the back key can still decline during the countdown
    pause_.release();
    dispatchEvent(Event::COMPLETE);
}

}  // namespace ui
