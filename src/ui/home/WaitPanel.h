#pragma once

#include "ui/widget/TouchButton.h"

namespace ui {

/// A panel that refreshes every second and, while it cools down, shows a countdown and offers a
/// reminder.
class WaitPanel : public TouchButton {
public:
    virtual void update() = 0;

protected:
    void setUp() override;
    /// On the frame that has the countdown.
    void countDown(double ms);
};

}  // namespace ui
