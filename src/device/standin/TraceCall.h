/*
 * Formats a message, with fmt matching arguments to format, and writes it to the trace's call
 * channel.
 */
#pragma once

#include <fmt/core.h>

#include "engine/core/Trace.h"

namespace device {

template <class... Args>
void traceCall(fmt::format_string<Args...> format, Args&&... args) {
    engine::trace(engine::Trace::Channel::call, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace device
