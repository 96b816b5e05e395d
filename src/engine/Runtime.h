#pragma once

#include "engine/core/AppState.h"

namespace engine {

/// One life of the engine. Whoever owns it moves time; nothing moves by itself.
class Runtime {
public:
    Runtime() = default;
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// One frame of 1/60 s: timers, the vector list, tweens, the GPU layer, the overlay.
    /// While the app is deactivated only the clock and the overlay move.
    void step();
    /// Time in which no frame ran: a stall, or a stay in the background.
    void skip(double ms);

private:
    AppState state_;
};

}  // namespace engine
