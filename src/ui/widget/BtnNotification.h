#pragma once

#include "ui/widget/CircleButton.h"

namespace ui {

/// Offers to switch the reminders on, and shows only until they are.
class BtnNotification : public CircleButton {
protected:
    void setUp() override;

private:
    void switchOn();
};

}  // namespace ui
