#pragma once

#include "engine/symbol/Clip.h"

namespace ui {

/// Cheers: three hops on average, then a pause.
class happy_jump_56 : public engine::Clip {
protected:
    void setUp() override;
};

/// Passes the time with hops and waves in a random order.
class pet_motion_98 : public engine::Clip {
protected:
    void setUp() override;
};

/// One thrust of the drill, announced on the parent.
class player_drill_push_64 : public engine::Clip {
public:
    static constexpr engine::EventType DRILL_COMPLETE = "drill_complete";

protected:
    void setUp() override;
};

}  // namespace ui
