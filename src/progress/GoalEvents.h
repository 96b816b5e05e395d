#pragma once

#include "engine/core/AppState.h"
#include "engine/event/EventDispatcher.h"

namespace progress {

/// Where the whole game reports what may unlock a pet.
class GoalEvents : public engine::EventDispatcher {
public:
    static constexpr engine::EventType DAILY = "daily";          ///< a new day was counted
    static constexpr engine::EventType GAME_OVER = "game_over";  ///< a run's results are saved
    static constexpr engine::EventType HIT_BALL = "hit_ball";    ///< the bouncing can paid gold
    static constexpr engine::EventType BLOCK_7 = "block_7";      ///< 7 or more broke at once

    static engine::EventDispatcher& dispatcher() { return engine::shared<GoalEvents>(); }
    static void send(engine::EventType type) { dispatcher().dispatchEvent(type); }
};

}  // namespace progress
