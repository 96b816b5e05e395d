#pragma once

#include <optional>

#include "app/Options.h"

namespace app {

/// The options that the game and its driver share.
struct CommandLine {
    /// Returns the exit code if the program is to end here, after --help or a fault.
    /// --date is offered only when `date` has a default.
    std::optional<int> parse(int argc, const char* const* argv, const char* description);

    Options options;
    std::optional<double> date;
};

}  // namespace app
