#pragma once

#include "ui/widget/TouchButton.h"

namespace ui {

/// Offers a video for a few bursts of gold, at most once for each build of its screen.
/// It also keeps the home music quiet during a video of any type.
class ADGoldButton : public TouchButton {
public:
    /// Whether the player has started a run since the launch.
    static bool& isPlay();

protected:
    void setUp() override;

private:
    void pay();
    void releaseMusic();

    bool enable = true;
    bool holdsMusic_ = false;
    engine::Handle interval;
};

}  // namespace ui
