#pragma once

#include "ui/widget/TouchButton.h"

namespace ui {

/// Offers a video for a few bursts of gold, at most once for each build of its screen.
class ADGoldButton : public TouchButton {
public:
    /// Whether the player has started a run since the launch.
    static bool& isPlay();

protected:
    void setUp() override;

private:
    void pay();

    bool enable = true;
    engine::Handle interval;
};

}  // namespace ui
