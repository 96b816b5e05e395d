#pragma once

#include <functional>

namespace engine {
class EventDispatcher;
}

namespace app {

/// What a player's first runs show between their title and their first block.
class RunTutorial {
public:
    static bool hasLesson();
    /// Calls `start` when the lesson of the saved step is over, or at once if there is none.
    /// Whatever shows or is still to come ends with `run`, which then sends COMPLETE.
    static void play(engine::EventDispatcher& run, const std::function<void()>& start);
};

}  // namespace app
