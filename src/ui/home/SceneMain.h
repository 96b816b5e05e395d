#pragma once

#include <array>
#include <memory>

#include "engine/symbol/Clip.h"
#include "progress/CanManager.h"

namespace ui {

class FxCan;
class PayOut;
class SlotCan;

/// The main tab: the equipped pet, the can slots and the start button. After a run it plays back
/// what the run earned.
class SceneMain : public engine::Clip {
public:
    void showNotEnoughSlot();

protected:
    void setUp() override;

private:
    void playRewards();
    void queueBonusGold();
    void queueExperience();
    void flyNewCan(int index);
    void showPet();
    void requestRun();
    void goGame();

    std::array<SlotCan*, progress::CanManager::kSlots> ar_slot{};
    std::shared_ptr<PayOut> fm;
    std::weak_ptr<FxCan> flyingCan_;
};

}  // namespace ui
