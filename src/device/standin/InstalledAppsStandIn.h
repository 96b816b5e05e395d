/*
 * Answers a request for the installed apps from a public list, through a timer.
 */
#pragma once

#include "device/InstalledApps.h"
#include "device/standin/TraceCall.h"
#include "engine/event/Owner.h"

namespace device {

class InstalledAppsStandIn : public InstalledApps, public engine::Owner {
public:
    void list(std::function<void(std::vector<std::string>)> answer) override {
        traceCall("list installed apps");
        // `packages` is read when the timer fires, so changes made until then are in the answer.
        after(0, [this, answer = std::move(answer)] { answer(packages); });
    }

    std::vector<std::string> packages;
};

}  // namespace device
