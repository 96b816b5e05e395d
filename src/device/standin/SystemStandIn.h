#pragma once

#include <functional>

#include "device/System.h"
#include "device/standin/TraceCall.h"

namespace device {

/// A desktop has no silent switch, and SDL holds off its screen saver unasked.
class SystemStandIn : public System {
public:
    explicit SystemStandIn(std::function<void()> onQuit) : onQuit_(std::move(onQuit)) {}

    void keepAwake() override { traceCall("system keep awake"); }
    void useAmbientAudio() override { traceCall("system ambient audio"); }
    void quit() override {
        traceCall("system quit");
        if (onQuit_) onQuit_();
    }

private:
    std::function<void()> onQuit_;
};

}  // namespace device
