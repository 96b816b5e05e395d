#pragma once

#include "engine/display/Sprite.h"

namespace run {

/// The "x2" over a pick-up taken in double mode.
class FxDouble : public engine::Sprite {
public:
    /// Above a place on the map; (0, 0) stands for the centre of the stage.
    static std::shared_ptr<FxDouble> create(double x = 0, double y = 0, bool gold = true);

protected:
    void setUp() override;

private:
    void tw(double seconds = 1);

    engine::DisplayObject* forGold_ = nullptr;
    engine::DisplayObject* forGems_ = nullptr;
};

}  // namespace run
