#pragma once

#include "engine/event/EventDispatcher.h"

namespace mobile {

/// The span of device time, bought with videos, in which every run pays double gold.
class AD2xManager {
public:
    static constexpr engine::EventType EVENT_CHANGE = "EVENT_CHANGE";

    static engine::EventDispatcher& dispatcher();

    static void addTime(int ms);
    /// In ms; negative once the span has ended.
    static int getRemainingTime();
    /// As last found: false until one of the two above has started the once-a-second check.
    static bool isEnable();
};

}  // namespace mobile
