#pragma once

#include <cstdint>
#include <functional>

namespace engine {

/// Sixths of a millisecond, in which both a frame and a millisecond are whole.
using Ticks = std::int64_t;
constexpr Ticks kTicksPerMs = 6;
constexpr int kFramesPerSecond = 60;
constexpr Ticks kTicksPerFrame = 1000 * kTicksPerMs / kFramesPerSecond;
constexpr double kFrameMs = 1000.0 / kFramesPerSecond;

/// In ms since the epoch: nothing later is taken for a date.
constexpr double kLastDate = 8.64e15;

Ticks toTicks(double ms);

/// A day of the device's local calendar.
struct LocalDate {
    int year;
    int month;    ///< 0 is January
    int day;      ///< 1 to 31
    int weekday;  ///< 0 is Sunday
};
LocalDate localDate(double msSinceEpoch);

/// The app's only source of time. It moves only when it is told to.
class Clock {
public:
    /// A virtual calendar that starts at `launchDate` and follows the clock.
    explicit Clock(double launchDate = 0) : launchDate_(launchDate) {}
    /// The device's real calendar.
    explicit Clock(std::function<double()> calendar) : calendar_(std::move(calendar)) {}

    /// Whole milliseconds since launch, time in the background included.
    std::int64_t millis() const { return elapsed_ / kTicksPerMs; }
    /// The device's time in whole milliseconds since the epoch. Its owner can set it to anything.
    double date() const;

    void advance(Ticks ticks) { elapsed_ += ticks; }
    /// Sets a virtual calendar forward or back, as a player might.
    void shiftDate(double ms) { launchDate_ += ms; }

private:
    Ticks elapsed_ = 0;
    double launchDate_ = 0;
    std::function<double()> calendar_;
};

Clock& clock();

}  // namespace engine
