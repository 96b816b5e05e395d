#include "host/FramePacer.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Clock.h"

namespace host {
namespace {

using engine::kFrameMs;

constexpr int kMostCatchUp = 4;
// A step may run this early, so that jitter on a 60 Hz display does not give none and then two.
constexpr double kSlackMs = kFrameMs / 4;

}  // namespace

FramePacer::Plan FramePacer::advance(double elapsedMs) {
    owedMs_ += elapsedMs;
    const double due = std::floor((owedMs_ + kSlackMs) / kFrameMs);
    const double steps = std::min<double>(due, kMostCatchUp);
    owedMs_ -= due * kFrameMs;
    return {static_cast<int>(steps), (due - steps) * kFrameMs};
}

double FramePacer::msUntilNextStep() const {
    return kFrameMs - owedMs_;
}

}  // namespace host
