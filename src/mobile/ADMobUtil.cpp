/*
 * Stands between the game and the device's ad service. init() hooks the service's events and loads
 * an interstitial and a video ahead of need; each one dismissed is replaced, and a failed load is
 * tried again later. The service's events are passed on as plain ones through a shared Relay,
 * which is what dispatcher() returns, not the ADMobUtil object itself. On a device without ads the
 * public calls do nothing.
 */
#include "mobile/ADMobUtil.h"

#include "device/Device.h"
#include "framework/Framework.h"
#include "framework/Settings.h"

namespace mobile {
namespace {

using device::AdEvent;
using device::AdKind;
using engine::Event;

constexpr double kRetryMs = 30000;

struct Relay : engine::EventDispatcher {};

// Needs a device with ads: callers check isEnable() first, directly or through one of the ready
// checks.
device::Ads& service() {
    return *device::current().ads;
}

const std::string& unitOf(AdKind kind) {
    const auto& settings = framework::settings();
    const auto& units = framework::Framework::isIOS() ? settings.ios_ads : settings.android_ads;
    if (kind == AdKind::banner) return units.banner;
    return kind == AdKind::video ? units.video : units.full;
}

AdKind kindOf(Event& event) {
    return event.as<AdEvent>().kind;
}

/// The game goes on without an ad that the service refuses.
bool attempt(const std::function<void()>& request) {
    try {
        request();
        return true;
    } catch (const device::ServiceError&) {
        return false;
    }
}

}  // namespace

ADMobUtil& ADMobUtil::getInstance() {
    return engine::shared<ADMobUtil>();
}

engine::EventDispatcher& ADMobUtil::dispatcher() {
    return engine::shared<Relay>();
}

void ADMobUtil::init() {
    if (!isEnable()) return;
    service().init(unitOf(AdKind::banner));
    hookService();
    // The hooks are in place before the first loads, so that no early arrival or failure is
    // missed.
    load(AdKind::interstitial);
    load(AdKind::video);
}

void ADMobUtil::hookService() {
    listen(service(), AdEvent::RECEIVED, [] { dispatcher().dispatchEvent(Event::CHANGE); });
    listen(service(), AdEvent::PRESENTED, [this](Event& event) {
        if (kindOf(event) != AdKind::video) return;
        isVideoPlaying_ = true;
        dispatcher().dispatchEvent(Event::OPEN);
    });
    listen(service(), AdEvent::REWARDED, [] { dispatcher().dispatchEvent(Event::COMPLETE); });
    // The kind just used up is loaded again at once, so that the next one has time to arrive.
    listen(service(), AdEvent::DISMISSED, [this](Event& event) {
        load(kindOf(event));
        if (kindOf(event) != AdKind::video) return;
        // Cleared before CHANGE goes out, so that a listener who asks isVideoPlaying() already
        // gets false.
        isVideoPlaying_ = false;
        dispatcher().dispatchEvent(Event::CHANGE);
    });
    listen(service(), AdEvent::FAILED, [this](Event& event) {
        const AdKind kind = kindOf(event);
        // A failed load waits 30 seconds before the next try, so that a phone without a connection
        // doesn't ask without pause. A banner isn't asked for again here.
        if (kind != AdKind::banner) after(kRetryMs, [this, kind] { load(kind); });
        dispatcher().dispatchEvent(Event::CLOSE);
    });
}

void ADMobUtil::showBanner() {
    if (!isEnable()) return;
    // The banner is created at the first call; later calls just make it visible again.
    if (!std::exchange(isInitBanner_, true)) service().createBanner(unitOf(AdKind::banner));
    setBannerVisible(true);
}

void ADMobUtil::hideBanner() {
    if (isEnable()) setBannerVisible(false);
}

void ADMobUtil::setBannerVisible(bool visible) {
    attempt([visible] { service().setBannerVisible(visible); });
}

void ADMobUtil::showInterstitial() {
    if (isInterstitialReady()) {
        showPendingInterstitial();
    } else if (isEnable()) {
        // CHANGE also comes for a video that arrived or closed. The call then checks again and
        // does nothing if there is still no interstitial, and the one chance is spent.
        listenOnce(dispatcher(), Event::CHANGE, [this] { showPendingInterstitial(); });
    }
}

void ADMobUtil::showPendingInterstitial(std::function<void()> func) {
    if (!isInterstitialReady()) {
        if (func) func();
        return;
    }
    if (func) {
        // Listens before show(), so that the dismissal can't come first. The kind is checked
        // because the service sends DISMISSED for other ads too.
        listenOnce(service(), AdEvent::DISMISSED, [func = std::move(func)](Event& event) {
            if (kindOf(event) == AdKind::interstitial) func();
        });
    }
    service().show(AdKind::interstitial);
}

void ADMobUtil::rewardVideo(std::string_view type) {
    if (!isEnable()) return;
    // Set before the request and before INIT, so that whoever hears an event of this video finds
    // the right type(). INIT is sent only if the service took the request.
    type_ = type;
    if (attempt([] { service().load(AdKind::video, unitOf(AdKind::video), true); })) {
        dispatcher().dispatchEvent(Event::INIT);
    }
}

void ADMobUtil::showPendingRewardedVideo(std::string_view type) {
    if (!isRewardedVideoReady()) return;
    type_ = type;
    service().show(AdKind::video);
    dispatcher().dispatchEvent(Event::INIT);
}

bool ADMobUtil::isInterstitialReady() const {
    return isEnable() && service().isLoaded(AdKind::interstitial);
}

bool ADMobUtil::isRewardedVideoReady() const {
    return isEnable() && service().isLoaded(AdKind::video);
}

bool ADMobUtil::isEnable() const {
    return device::current().ads != nullptr;
}

void ADMobUtil::dispose() {
    if (isEnable()) service().destroyBanner();
}

// An ad that is already loaded is kept, and a refusal is swallowed by attempt().
void ADMobUtil::load(AdKind kind) {
    if (!service().isLoaded(kind)) attempt([kind] { service().load(kind, unitOf(kind), false); });
}

}  // namespace mobile
