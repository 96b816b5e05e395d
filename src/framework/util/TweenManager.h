#pragma once

#include <utility>
#include <vector>

#include "engine/time/Tween.h"

namespace framework {

/// Holds running tweens so that they can be stopped together, before their owner ends.
class TweenManager {
public:
    engine::Tween push(const engine::Tween& tween) {
        dropFinished();
        return list_.emplace_back(tween);
    }

    void remove() {
        for (const auto& tween : std::exchange(list_, {})) tween.cancel();
    }

    /// Those that still run.
    const std::vector<engine::Tween>& list() {
        dropFinished();
        return list_;
    }

private:
    void dropFinished() {
        std::erase_if(list_, [](const auto& tween) { return !tween.active(); });
    }

    std::vector<engine::Tween> list_;
};

}  // namespace framework
