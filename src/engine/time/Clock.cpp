/*
 * Rounds milliseconds to ticks, splits a timestamp into a local date, and reads the date from a
 * real or a virtual calendar.
 */
#include "engine/time/Clock.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/core/AppState.h"

namespace engine {

Ticks toTicks(double ms) {
    return std::llround(ms * kTicksPerMs);
}

LocalDate localDate(double msSinceEpoch) {
    constexpr double kYear9999 = 253'402'000'000;
    // Clamped before the cast, because converting a double too large for time_t is undefined.
    // Times before the epoch count as the epoch.
    const auto seconds = static_cast<std::time_t>(std::clamp(msSinceEpoch / 1000, 0.0, kYear9999));
    std::tm parts{};
    localtime_r(&seconds, &parts);
    return {parts.tm_year + 1900, parts.tm_mon, parts.tm_mday, parts.tm_wday};
}

double Clock::date() const {
    return std::floor(calendar_ ? calendar_() : launchDate_ + static_cast<double>(millis()));
}

Clock& clock() {
    return shared<Clock>();
}

}  // namespace engine
