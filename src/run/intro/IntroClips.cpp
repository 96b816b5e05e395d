/*
 * Hangs code on chosen frames of two clips. Both chirp at presses up to a set frame, and they
 * report their progress through events, so that the listener decides about music and scenes.
 */
#include "run/intro/IntroClips.h"

#include "engine/display/InputEvent.h"
#include "progress/FirstTime.h"
#include "run/RunState.h"

namespace run {

namespace {

using engine::Event;
using engine::PointerEvent;

enum PromptFrame { kWaitFrame = 30, kMusicFrame = 71, kGoneFrame = 109 };
enum EndingFrame { kCalmFrame = 135, kSunriseFrame = 286, kLastFrame = 668 };

constexpr unsigned kSoundOnFlag = 9;

engine::Handle chirpAtPresses(engine::Clip& clip) {
    return clip.listen(clip, PointerEvent::MOUSE_DOWN, [] { sound().chick(); });
}

}  // namespace

void pop_turn_on_sound_9::setUp() {
    script(kWaitFrame, [this] {
        stop();
        // The clip stands still until the first press. The listener goes with it, so later presses
        // neither log nor call play again.
        listenOnce(*this, PointerEvent::MOUSE_DOWN, [this] {
            progress::logFirstTime(kSoundOnFlag, "game-intro-2soundOn");
            play();
        });
    });
    // chirpAtPresses runs now, during setUp, not at this frame. The lambda just keeps the handle
    // until then, and is mutable so that it can cancel it.
    script(kMusicFrame, [this, chirp = chirpAtPresses(*this)]() mutable {
        chirp.cancel();
        dispatchEvent(Event::INIT);
    });
    script(kGoneFrame, [this] {
        stop();
        removeFromParent();
    });
}

void Res_mc_ending::setUp() {
    script(kCalmFrame, [this] { dispatchEvent(Event::INIT); });
    script(kSunriseFrame, [] { sound().healing(); });
    script(kLastFrame, [this, chirp = chirpAtPresses(*this)]() mutable {
        chirp.cancel();
        stop();
        dispatchEvent(Event::COMPLETE);
    });
}

}  // namespace run
