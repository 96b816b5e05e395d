#pragma once

#include "ui/widget/TouchButton.h"

namespace ui {

/// A tab of the home screen.
class MainButton : public TouchButton {
public:
    /// Whether its screen is the one showing.
    void enable(bool on) { gotoAndStop(on ? 2 : 1); }
    /// For the tutorial: grey, deaf, and with a padlock in place of any news.
    void lock();

protected:
    void setUp() override;
};

}  // namespace ui
