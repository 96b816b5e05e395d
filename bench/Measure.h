#pragma once

#include <sys/types.h>

#include <functional>
#include <string_view>
#include <vector>

namespace bench {

struct Cost {
    double wallMs = 0;
    double cpuMs = 0;  ///< of all threads
    double ownThreadMs = 0;
};

Cost costOf(const std::function<void()>& work);
double median(std::vector<double> values);

double cpuMs(pid_t process);
double residentMb(pid_t process);
double peakResidentMb(pid_t process);
/// How many read calls some work makes.
double readsIn(const std::function<void()>& work);

}  // namespace bench
