#pragma once

#include "ui/popup/PopCelebration.h"

namespace ui {

/// Shows a pet that the player has just been given. OK equips it.
class PopNewCharacter : public PopCelebration {
public:
    static std::shared_ptr<PopNewCharacter> create();

    /// By catalogue index.
    void init(int petIndex);

private:
    std::string itemName() const override;
    void accept() override;

    int index = 0;
};

}  // namespace ui
