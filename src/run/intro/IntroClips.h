#pragma once

#include "engine/symbol/Clip.h"

namespace run {

/// The prompt to turn the sound on. It waits for a press, sends INIT when the level's music should
/// begin, and removes itself.
class pop_turn_on_sound_9 : public engine::Clip {
protected:
    void setUp() override;
};

/// The story that ends the intro. Sends INIT when the dark music should fade, COMPLETE at its end.
class Res_mc_ending : public engine::Clip {
protected:
    void setUp() override;
};

}  // namespace run
