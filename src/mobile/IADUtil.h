/*
 * The interface of an ad provider, covering banners and interstitials; rewarded videos are left to
 * the implementing class.
 */
#pragma once

#include "engine/event/EventDispatcher.h"

namespace mobile {

class IADUtil : public engine::EventDispatcher {
public:
    virtual void init() = 0;
    virtual void showBanner() = 0;
    virtual void hideBanner() = 0;
    virtual void showInterstitial() = 0;
    virtual bool isEnable() const = 0;
    virtual void dispose() = 0;
};

}  // namespace mobile
