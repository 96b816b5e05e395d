#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace content {

/// A string literal of the project's sources.
struct Literal {
    /// Whether it is among the arguments of a call whose name ends so.
    bool isPassedTo(std::string_view function) const;
    /// False for a prefix or a pattern, which the code completes.
    bool isWhole() const;

    std::string text;
    std::string file;
    std::vector<std::string> calls;  ///< those that are open where it stands
};

/// Of the C++ and JSON files below that folder of the project, comments aside.
std::vector<Literal> literalsIn(std::string_view folder);

}  // namespace content
