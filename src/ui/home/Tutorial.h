#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// True for the first two runs, during which the home screen offers little but the start button.
bool inTutorial();

/// A button with a hand that taps it.
class TutorialHint : public engine::Clip {
protected:
    /// The hand rests from frame 2 until this frame.
    void tapFrom(int frame);
    void restFrom(int frame);
    /// Stops there and sends COMPLETE.
    void completeAt(int frame);
    /// Stays on frame 1 until its owner plays it.
    void waitForOwner();

    engine::Clip& hand() const { return child<engine::Clip>("hand"); }
};

class TutoriStart : public TutorialHint {
protected:
    void setUp() override;
};

class TutoriReward : public TutorialHint {
protected:
    void setUp() override;
};

class TutoriUpgrade : public TutorialHint {
protected:
    void setUp() override;
};

}  // namespace ui
