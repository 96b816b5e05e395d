#pragma once

#include <functional>

namespace engine {
class Owner;
}

namespace app {

/// What a player's first runs show between their title and their first block.
class RunTutorial {
public:
    /// Calls `start` when the lesson of the saved step is over, or at once if there is none.
    /// Whatever is still to come ends with `run`.
    static void play(engine::Owner& run, const std::function<void()>& start);
};

}  // namespace app
