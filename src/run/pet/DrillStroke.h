#pragma once

#include "engine/symbol/Clip.h"

namespace run {

/// The pet's drill: played from frame 1 at each hit, it tells when it has come to rest.
class DrillStroke : public engine::Clip {
public:
    static constexpr engine::EventType DRILL_COMPLETE = "drill_complete";

protected:
    void setUp() override;
};

}  // namespace run
