/*
 * Tells whether the player is still guided, and scripts the hint clips by tying hand movements,
 * stops and COMPLETE to frame numbers.
 */
#include "ui/home/Tutorial.h"

#include "run/RunState.h"

namespace ui {

bool inTutorial() {
    constexpr int kLastGuidedStep = 2;
    return run::tutorialStep() <= kLastGuidedStep;
}

void TutorialHint::tapFrom(int frame) {
    restFrom(2);
    script(frame, [this] { hand().play(); });
}

void TutorialHint::restFrom(int frame) {
    script(frame, [this] { hand().gotoAndStop(1); });
}

void TutorialHint::completeAt(int frame) {
    script(frame, [this] {
        stop();
        dispatchEvent(engine::Event::COMPLETE);
    });
}

void TutorialHint::waitForOwner() {
    script(1, [this] { stop(); });
}

void TutoriStart::setUp() {
    // The hand rests on frames 2 to 25, taps from 26, rests again from 64, and the clip stops and
    // reports at 73.
    tapFrom(26);
    restFrom(64);
    completeAt(73);
}

void TutoriReward::setUp() {
    waitForOwner();
    // That is its last frame, on which it stays while the hand taps on.
    tapFrom(59);
}

void TutoriUpgrade::setUp() {
    waitForOwner();
    tapFrom(71);
    restFrom(96);
    completeAt(107);
}

}  // namespace ui
