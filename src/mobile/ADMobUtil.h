#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "device/Ads.h"
#include "mobile/IADUtil.h"

namespace mobile {

/// The ad provider. Whoever offers a video listens to dispatcher() and pays on COMPLETE only
/// when type() is its own.
class ADMobUtil final : public IADUtil {
public:
    static ADMobUtil& getInstance();
    /// CHANGE: an ad arrived or a video closed. OPEN: a video started. COMPLETE: it earned its
    /// reward. CLOSE: a load failed. INIT: a video was asked for.
    static engine::EventDispatcher& dispatcher();

    void init() override;
    void showBanner() override;
    void hideBanner() override;
    /// With none loaded, it gets one more chance when the next ad arrives.
    void showInterstitial() override;
    /// `func` runs when the interstitial has been dismissed, or at once if none is loaded.
    void showPendingInterstitial(std::function<void()> func = {});
    /// Loads a video and shows it as soon as it is there.
    void rewardVideo(std::string_view type);
    void showPendingRewardedVideo(std::string_view type);
    bool isInterstitialReady() const;
    bool isRewardedVideoReady() const;
    /// From a video's OPEN until it closes. Other ads can arrive, and send CHANGE, meanwhile.
    bool isVideoPlaying() const { return isVideoPlaying_; }
    bool isEnable() const override;
    void dispose() override;

    /// The reward of the video that was started last.
    const std::string& type() const { return type_; }

private:
    void hookService();
    void setBannerVisible(bool visible);
    void load(device::AdKind kind);

    std::string type_;
    bool isInitBanner_ = false;
    bool isVideoPlaying_ = false;
};

}  // namespace mobile
