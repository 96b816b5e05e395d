/*
 * Gives the offers one way to ask for a rewarded video, play it and be paid, with a type string
 * that ties the reward to its offer.
 */
#include "ui/offer/VideoOffer.h"

#include "mobile/ADMobUtil.h"

namespace ui {

using mobile::ADMobUtil;

bool isVideoReady() {
    return ADMobUtil::getInstance().isRewardedVideoReady();
}

void showVideo(std::string_view type) {
    ADMobUtil::getInstance().showPendingRewardedVideo(type);
}

void onVideoReward(engine::Owner& owner, std::string_view type, std::function<void()> pay) {
    // The listener keeps its own copy of the type, since it outlives this call.
    owner.listen(ADMobUtil::dispatcher(), engine::Event::COMPLETE,
                 [own = std::string(type), pay = std::move(pay)] {
                     if (ADMobUtil::getInstance().type() == own) pay();
                 });
}

}  // namespace ui
