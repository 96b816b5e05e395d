#pragma once

#include <functional>

namespace mobile {

/// Keeps interstitials a minute apart on iOS.
class ADTimer {
public:
    static constexpr double delay = 60 * 1000;

    static void run(const std::function<void()>& func);
};

}  // namespace mobile
