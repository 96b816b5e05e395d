#pragma once

#include "device/System.h"
#include "device/standin/TraceCall.h"

namespace device {

/// A desktop has no silent switch, and SDL holds off its screen saver unasked.
class SystemStandIn : public System {
public:
    void keepAwake() override { traceCall("system keep awake"); }
    void useAmbientAudio() override { traceCall("system ambient audio"); }
};

}  // namespace device
