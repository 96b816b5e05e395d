#pragma once

#include <memory>

#include "engine/symbol/Clip.h"
#include "progress/Debt.h"

namespace ui {

/// The box that shakes, bursts open and hands over a new pet. The class also keeps the goal and
/// the cool-down of the gem box.
class PopMysteryBox : public engine::Clip {
public:
    static constexpr int PAY = 1000;  ///< the experience that fills the gem box

    /// The item, by catalogue index, is owed from this moment.
    static std::shared_ptr<PopMysteryBox> create(int index);

    /// What is left of the gem box's cool-down, in ms: 0 or less once it is over.
    static double getNeedTime();
    static void restartCoolDown();

    void update();

protected:
    void setUp() override;

private:
    int index = 0;
    progress::Debt item_;
};

}  // namespace ui
