#pragma once

#include <functional>
#include <string_view>

#include "engine/core/AppState.h"

namespace engine {

/// Lets a tool watch what leaves the game but cannot be seen on the screen.
struct Trace {
    enum class Channel { sound, analytics, call };
    std::function<void(Channel, std::string_view)> observer;
};

inline void trace(Trace::Channel channel, std::string_view text) {
    if (const auto& observer = shared<Trace>().observer) observer(channel, text);
}

}  // namespace engine
