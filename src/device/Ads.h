#pragma once

#include <string>

#include "engine/event/EventDispatcher.h"

namespace device {

enum class AdKind { banner, interstitial, video };

class AdEvent : public engine::Event {
public:
    static constexpr engine::EventType RECEIVED = "adReceived";
    static constexpr engine::EventType FAILED = "adFailed";
    static constexpr engine::EventType PRESENTED = "adPresented";
    static constexpr engine::EventType REWARDED = "adRewarded";
    static constexpr engine::EventType DISMISSED = "adDismissed";

    AdEvent(engine::EventType eventType, AdKind adKind) : Event(eventType), kind(adKind) {}

    const AdKind kind;
};

/// Sends AdEvents, and holds at most one loaded ad of each full-screen kind. Loading and changing
/// the banner's visibility may throw ServiceError.
class Ads : public engine::EventDispatcher {
public:
    virtual void init(const std::string& unit) = 0;

    /// As wide as the screen, at its bottom.
    virtual void createBanner(const std::string& unit) = 0;
    virtual void setBannerVisible(bool visible) = 0;
    virtual void destroyBanner() = 0;

    virtual void load(AdKind kind, const std::string& unit, bool showAtOnce) = 0;
    virtual bool isLoaded(AdKind kind) const = 0;
    virtual void show(AdKind kind) = 0;
};

}  // namespace device
