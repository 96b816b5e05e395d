#pragma once

#include <map>

#include "device/Ads.h"
#include "device/standin/Sheet.h"

namespace device {

/// A quiet banner, an interstitial to close, and a short video that pays if watched to its end.
class AdsStandIn : public Ads {
public:
    static constexpr double kLoadMs = 600;
    static constexpr int kVideoFrames = 4 * 60;
    /// How long a finished video stays before it closes by itself.
    static constexpr int kThanksFrames = 45;

    explicit AdsStandIn(bool android) : mode_(Sheet::screenMode(android)) {}

    void init(const std::string& unit) override;
    void createBanner(const std::string& unit) override;
    void setBannerVisible(bool visible) override;
    void destroyBanner() override;
    void load(AdKind kind, const std::string& unit, bool showAtOnce) override;
    bool isLoaded(AdKind kind) const override;
    void show(AdKind kind) override;

    bool noFill = false;    ///< every load fails
    bool refusing = false;  ///< whatever may throw does

private:
    struct Slot {
        bool loaded = false;
        bool showAtOnce = false;
        engine::Handle loading;
    };

    void fetch(AdKind kind);
    void arrive(AdKind kind);
    void refreshBanner();
    void playVideo();
    void dismiss(AdKind kind);
    void send(engine::EventType type, AdKind kind);

    Sheet::Mode mode_;
    std::map<AdKind, Slot> slots_;
    std::shared_ptr<Sheet> banner_;
    bool bannerWanted_ = false;
    bool presenting_ = false;
};

}  // namespace device
