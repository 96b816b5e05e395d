#pragma once

#include "engine/event/Event.h"
#include "progress/Buffs.h"

namespace run {

/// What the pet sends.
struct PlayerEvent {
    static constexpr engine::EventType DAMAGE = "DAMAGE";      ///< a hit that nothing absorbed
    static constexpr engine::EventType GAMEOVER = "GAMEOVER";  ///< once for each death
    static constexpr engine::EventType DRILL = "DRILL";
    static constexpr engine::EventType GIANT_HIT = "GIANT_HIT";  ///< a cell was smashed

    // The kinds of damage.
    static constexpr std::string_view kFire = progress::kFireDamage;
    static constexpr std::string_view kSpike = progress::kSpikeDamage;
    static constexpr std::string_view kBlock = progress::kBlockDamage;
};

}  // namespace run
