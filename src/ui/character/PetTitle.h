#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// A pet's name, its buff and the goal that unlocks it.
class PetTitle : public engine::Clip {
public:
    /// By catalogue index.
    void init(int index);

protected:
    void setUp() override { child("mc_daily").visible = false; }
};

}  // namespace ui
