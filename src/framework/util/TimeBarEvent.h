#pragma once

#include "engine/event/Event.h"

namespace framework {

/// What a gauge sends, besides CHANGE and COMPLETE.
class TimeBarEvent : public engine::Event {
public:
    static constexpr engine::EventType HURRY_UP = "hurryUp";
    static constexpr engine::EventType UN_HURRY_UP = "unHurryUp";

    explicit TimeBarEvent(engine::EventType eventType) : Event(eventType) {}
};

}  // namespace framework
