#pragma once

#include <string>

#include "ui/popup/Popup.h"

namespace ui {

/// Greets a newly owned item with applause and confetti, and offers to boast of it.
class PopCelebration : public Popup {
protected:
    void setUp() override;

private:
    /// What the boast calls the item.
    virtual std::string itemName() const = 0;
    /// On OK, but not on the back key.
    virtual void accept() {}
};

}  // namespace ui
