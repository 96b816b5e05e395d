#include "bench/Measure.h"

#include <fmt/core.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

double procField(pid_t process, std::string_view file, std::string_view key) {
    std::ifstream in(fmt::format("/proc/{}/{}", process, file));
    for (std::string word; in >> word;) {
        if (double value = 0; word == key && in >> value) return value;
    }
    throw std::runtime_error(fmt::format("process {} reports no {}", process, key));
}

}  // namespace

Cost costOf(const std::function<void()>& work) {
    const double cpuBefore = cpuMs(getpid());
    const auto start = std::chrono::steady_clock::now();
    work();
    const std::chrono::duration<double, std::milli> wall = std::chrono::steady_clock::now() - start;
    return {wall.count(), cpuMs(getpid()) - cpuBefore};
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values.at(values.size() / 2);
}

double cpuMs(pid_t process) {
    clockid_t clock{};
    timespec time{};
    if (clock_getcpuclockid(process, &clock) != 0 || clock_gettime(clock, &time) != 0) {
        throw std::runtime_error("cannot read a process's CPU time");
    }
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

double residentMb(pid_t process) {
    return procField(process, "status", "VmRSS:") / 1024;
}

double peakResidentMb(pid_t process) {
    return procField(process, "status", "VmHWM:") / 1024;
}

double readsIn(const std::function<void()>& work) {
    const auto reads = [] { return procField(getpid(), "io", "syscr:"); };
    const double first = reads();
    const double before = reads();
    work();
    const double ownReads = before - first;
    return reads() - before - ownReads;
}

}  // namespace bench
