#pragma once

#include <functional>

namespace engine {
class EventDispatcher;
}

namespace framework {

/// The server's clock, on which real-time waits run so that setting the device's does not
/// shorten them. It moves in whole seconds.
class TimeSync {
public:
    static void init();

    /// In ms since the epoch. Until the server has answered it is an estimate.
    static double getTime();
    /// Whether the server has answered since launch.
    static bool isEnable();
    /// Calls back at once if the server has answered, or else once when it does.
    static void initEvent(std::function<void()> callback);
    /// Sends COMPLETE after each answer.
    static engine::EventDispatcher& dispatcher();
};

}  // namespace framework
