#pragma once

#include "ui/popup/PopCelebration.h"

namespace ui {

/// Shows a drill that the player has just bought.
class PopNewDrill : public PopCelebration {
public:
    static std::shared_ptr<PopNewDrill> create();

    /// By catalogue index.
    void init(int index);

private:
    std::string itemName() const override { return "Drill"; }
};

}  // namespace ui
