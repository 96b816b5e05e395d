#pragma once

#include <memory>

#include "engine/symbol/Clip.h"

namespace run {

/// The intro's animations. Each getter makes a new clip, and needs the bundle.
class IntroGpu {
public:
    using Animation = std::shared_ptr<engine::Clip>;

    /// Loads the bundle and sends COMPLETE on dispatcher(), the first time only.
    static void init();
    static bool isLoaded();
    static engine::EventDispatcher& dispatcher();

    /// The farm's backdrop.
    static Animation getBG();
    /// The scenery: the farm on frame 1, the factory from frame 2 on.
    static Animation getMap();
    /// The hints.
    static Animation getTutori();
    static Animation getFactory();
    static Animation getSiren();
    /// A white flash, played once.
    static Animation getFx();
};

}  // namespace run
