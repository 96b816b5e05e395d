#pragma once

#include "ui/widget/TouchButton.h"

namespace ui {

/// Opens a screen of the phone's game service. No score is submitted until one was pressed.
class GameCenterButton : public TouchButton {
protected:
    void setUp() override;

private:
    virtual void open() = 0;
};

class AchievementButton : public GameCenterButton {
private:
    void open() override;
};

class RankingButton : public GameCenterButton {
protected:
    void setUp() override;

private:
    void open() override;
};

}  // namespace ui
