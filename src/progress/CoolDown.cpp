#include "progress/CoolDown.h"

#include "framework/GameData.h"
#include "framework/TimeSync.h"

namespace progress {
namespace {

using framework::Framework;
using framework::TimeSync;

// The server clock moves in whole seconds, so an honest re-sync can step back a little.
constexpr double kClockSlackMs = 2000;

}  // namespace

bool CoolDown::everStarted() const {
    return (Framework::data().memoryLoad().*start_).value_or(0) != 0;
}

void CoolDown::restart() const {
    store(TimeSync::getTime());
}

double CoolDown::left(double length) {
    const double now = TimeSync::getTime();
    if (save_time_now && *save_time_now - now > kClockSlackMs) restart();
    save_time_now = now;
    if (!everStarted()) return 0;

    const auto& start = Framework::data().memoryLoad().*start_;
    if (*start - now > length) store(now - length);
    return length - (now - *start);
}

void CoolDown::store(double start) const {
    Framework::data().memoryLoad().*start_ = start;
    Framework::data().memorySave();
}

}  // namespace progress
