#pragma once

#include "engine/core/Random.h"
#include "ui/character/CharacterTween.h"

namespace ui {

/// A bystander, who breathes and blinks out of step with the others.
class PetDummy : public engine::Clip {
protected:
    void setUp() override {
        after(engine::random() * kLongestDelayMs,
              [this] { child<CharacterTween>("mc").restart(); });
    }

private:
    static constexpr double kLongestDelayMs = 1000;
};

}  // namespace ui
