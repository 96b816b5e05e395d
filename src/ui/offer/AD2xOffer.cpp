/*
 * Shows a double-gold offer only while the subclass wants it for the time left and a video is
 * loaded, and decides again whenever the ads or the remaining time change.
 */
#include "ui/offer/AD2xOffer.h"

#include "engine/display/InputEvent.h"
#include "mobile/AD2xManager.h"
#include "mobile/ADMobUtil.h"
#include "ui/offer/VideoOffer.h"

namespace ui {

using mobile::AD2xManager;

void AD2xOffer::offer(std::string_view type, int ms) {
    listen(mobile::ADMobUtil::dispatcher(), engine::Event::CHANGE, [this] { update(); });
    listen(AD2xManager::dispatcher(), AD2xManager::EVENT_CHANGE, [this] { update(); });
    listen(*this, engine::PointerEvent::CLICK, [type] { showVideo(type); });
    // Matched by type, so the video of another offer adds no time here.
    onVideoReward(*this, type, [this, ms] {
        AD2xManager::addTime(ms);
        update();
    });
    update();
}

void AD2xOffer::update() {
    visible = isWanted(AD2xManager::getRemainingTime()) && isVideoReady();
}

}  // namespace ui
