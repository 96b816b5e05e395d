/*
 * Plays the part of an ad service with local sheets and timers. A load starts a timer for its
 * kind, arrive() then fills or fails that kind's slot and sends the result, and show() uses up a
 * loaded ad, opens a sheet and ends in dismiss(). The banner takes the same loading path but
 * appears through refreshBanner(), once it is both wanted and loaded. The slots and the presenting
 * flag are shared by all these steps, and listeners may call back in from any event, so state is
 * updated before events are sent.
 */
#include "device/standin/AdsStandIn.h"

#include "device/Device.h"
#include "device/standin/TraceCall.h"
#include "engine/display/Stage.h"
#include "engine/time/Clock.h"

namespace device {
namespace {

const char* nameOf(AdKind kind) {
    if (kind == AdKind::banner) return "banner";
    return kind == AdKind::video ? "video" : "interstitial";
}

}  // namespace

void AdsStandIn::init(const std::string& unit) {
    traceCall("ads init {}", unit);
}

// Goes straight to fetch(), so refusing does not stop it as it stops load(). The banner stays
// unseen until setBannerVisible(true) has been called too.
void AdsStandIn::createBanner(const std::string& unit) {
    traceCall("ads create banner {}", unit);
    fetch(AdKind::banner);
}

void AdsStandIn::setBannerVisible(bool visible) {
    traceCall("ads {} banner", visible ? "show" : "hide");
    // Thrown before the wish is stored, so a refused call leaves the banner as it was.
    if (refusing) throw ServiceError("the banner cannot be changed");
    bannerWanted_ = visible;
    refreshBanner();
}

void AdsStandIn::destroyBanner() {
    traceCall("ads destroy banner");
    // Without this, a load still under way could arrive later and fill the slot again.
    // bannerWanted_ is kept, so a banner created afterwards shows without being asked for again.
    slots_[AdKind::banner].loading.cancel();
    slots_.erase(AdKind::banner);
    refreshBanner();
}

// Compares what should be seen with what is, and acts only on a difference, so it can be called
// after any change.
void AdsStandIn::refreshBanner() {
    const bool shown = bannerWanted_ && isLoaded(AdKind::banner);
    if (!shown && banner_) {
        std::exchange(banner_, nullptr)->close();
    } else if (shown && !banner_) {
        banner_ = sharedOf(Sheet::show("standin_banner", Sheet::Mode::notice));
        // Index 0 puts the banner beneath the overlay's other children, so that it does not cover
        // them.
        engine::stage().overlay().addChildAt(banner_, 0);
    }
}

void AdsStandIn::load(AdKind kind, const std::string& unit, bool showAtOnce) {
    traceCall("ads load {} {}", nameOf(kind), unit);
    if (refusing) throw ServiceError("no ad can be loaded");
    // Or-ed in, so that a later load without the flag does not withdraw an earlier request to show
    // at once.
    slots_[kind].showAtOnce |= showAtOnce;
    fetch(kind);
}

void AdsStandIn::fetch(AdKind kind) {
    engine::Handle& loading = slots_[kind].loading;
    // One timer for each kind: a second load within the 600 ms joins the first and leads to a
    // single arrival.
    if (!loading.active()) loading = after(kLoadMs, [this, kind] { arrive(kind); });
}

void AdsStandIn::arrive(AdKind kind) {
    // Read before the slot is reset on the next line. The reset comes before the event, so that a
    // listener can start a new load without having it wiped.
    const bool showAtOnce = slots_[kind].showAtOnce;
    slots_[kind] = Slot();
    slots_[kind].loaded = !noFill;
    refreshBanner();
    send(noFill ? AdEvent::FAILED : AdEvent::RECEIVED, kind);
    // After a failed load this does nothing, since show() finds no loaded ad.
    if (showAtOnce) show(kind);
}

bool AdsStandIn::isLoaded(AdKind kind) const {
    const auto found = slots_.find(kind);
    return found != slots_.end() && found->second.loaded;
}

// iOS leaves the game's timers running under a video, and no interstitial may cover that.
void AdsStandIn::show(AdKind kind) {
    if (kind == AdKind::banner || presenting_ || !isLoaded(kind)) return;
    // An ad is spent by being shown, so each showing needs a load of its own.
    slots_[kind].loaded = false;
    presenting_ = true;
    traceCall("ads show {}", nameOf(kind));
    if (kind == AdKind::video) {
        playVideo();
    } else {
        Sheet::show("standin_interstitial", mode_)
            .closeOn({"btn_close", "btn_continue"})
            .then(*this, [this](auto) { dismiss(AdKind::interstitial); });
    }
    send(AdEvent::PRESENTED, kind);
}

// The reward waits until the video has gone, so that the player sees it paid.
void AdsStandIn::playVideo() {
    Sheet& video = Sheet::show("standin_video", mode_).closeOn({"btn_close"});
    // Shared, because the frame listener and the closing callback both use the count after this
    // method has returned.
    const auto framesLeft = std::make_shared<int>(kVideoFrames);
    const auto showCountdown = [&video, framesLeft] {
        // Rounds up, so 0 appears only when no frame is left. At 60 frames a second, 240 frames
        // give 299 / 60 = 4, 1 frame gives 1 and 0 frames give 0.
        const int seconds = (*framesLeft + engine::kFramesPerSecond - 1) / engine::kFramesPerSecond;
        video.setText("tf_seconds", std::to_string(seconds));
        video.view().child("mc_watching").visible = seconds > 0;
        video.view().child("mc_earned").visible = seconds == 0;
    };
    showCountdown();
    video.listen(video, engine::Event::ENTER_FRAME, [framesLeft, showCountdown] {
        // Stops at 0, which the reward test below relies on during the extra 45 frames.
        if (*framesLeft > 0) --*framesLeft;
        showCountdown();
    });
    video.closeAfter(kVideoFrames + kThanksFrames);
    video.then(*this, [this, framesLeft](auto) {
        traceCall("ads video {}", *framesLeft == 0 ? "watched" : "closed early");
        // Sent before DISMISSED, while presenting_ is still true, so a listener cannot open
        // another ad from here.
        if (*framesLeft == 0) send(AdEvent::REWARDED, AdKind::video);
        dismiss(AdKind::video);
    });
}

void AdsStandIn::dismiss(AdKind kind) {
    // Cleared first, so that a listener to DISMISSED can show the next ad at once.
    presenting_ = false;
    send(AdEvent::DISMISSED, kind);
}

void AdsStandIn::send(engine::EventType type, AdKind kind) {
    AdEvent event(type, kind);
    dispatchEvent(event);
}

}  // namespace device
