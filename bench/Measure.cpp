/*
 * Reads clocks and /proc counters, for this process or another. Costs are differences between two
 * readings, so they include whatever else the process does meanwhile; only ownThreadMs is limited
 * to the calling thread.
 */
#include "bench/Measure.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

// Goes word by word to the key, colon included, and returns the number after it: "VmRSS: 51200 kB"
// gives 51200. Throws when the file, the key or the number is missing.
double procField(pid_t process, std::string_view file, std::string_view key) {
    std::ifstream in(fmt::format("/proc/{}/{}", process, file));
    for (std::string word; in >> word;) {
        if (double value = 0; word == key && in >> value) return value;
    }
    throw std::runtime_error(fmt::format("process {} reports no {}", process, key));
}

double msOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

Cost readClocks() {
    return {msOn(CLOCK_MONOTONIC), msOn(CLOCK_PROCESS_CPUTIME_ID), msOn(CLOCK_THREAD_CPUTIME_ID)};
}

}  // namespace

Cost costOf(const std::function<void()>& work) {
    const Cost before = readClocks();
    work();
    const Cost after = readClocks();
    return {after.wallMs - before.wallMs, after.cpuMs - before.cpuMs,
            after.ownThreadMs - before.ownThreadMs};
}

// Sorts its own copy. With an even count it takes the upper middle, so 1, 2, 3, 4 gives 3; an
// empty list throws.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double cpuMs(pid_t process) {
    clockid_t clock{};
    if (clock_getcpuclockid(process, &clock) != 0) throw std::runtime_error("no such process");
    return msOn(clock);
}

double residentMb(pid_t process) {
    // The kernel reports kB.
    return procField(process, "status", "VmRSS:") / 1024;
}

double peakResidentMb(pid_t process) {
    return procField(process, "status", "VmHWM:") / 1024;
}

double readsIn(const std::function<void()>& work) {
    const auto reads = [] { return procField(getpid(), "io", "syscr:"); };
    // Reading the counter makes read calls itself. Two readings in a row show how many: with 100,
    // 103 and, after the work, 110, the work made 110 - 103 - 3 = 4.
    const double first = reads();
    const double before = reads();
    work();
    const double ownReads = before - first;
    return reads() - before - ownReads;
}

}  // namespace bench
