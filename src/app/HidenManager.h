#pragma once

#include <functional>

#include "engine/event/EventDispatcher.h"

namespace app {

/// Watches the goals by which pets are won, and stops the game to present each new one.
class HidenManager : public engine::Owner {
public:
    using Next = std::function<void()>;

    /// Hooks the goals. Start-up builds the one instance, once the inventory is loaded.
    HidenManager();

    /// Where the goal events of progress::GoalEvents arrive.
    static engine::EventDispatcher& dispatcher();

    /// False for a pet that is owned already. `next` runs then, or else when the game goes on.
    static bool unlock(int index, Next next = {});
    /// Counts the death of the run's pet, and runs `next` once, after any pets that it has won.
    static void dieAction(Next next);

private:
    void onDaily();
    void onGameOver();
    void onHitBall();
    void checkHeight();
    void checkTutorial();

    unsigned count_ball = 0;
};

}  // namespace app
