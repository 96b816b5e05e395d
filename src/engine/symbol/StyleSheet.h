#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <string>

namespace engine {

/// Named pieces of JSON, with `$parameters`, that are laid under the nodes which use them.
class StyleSheet {
public:
    // Both throw std::invalid_argument.
    void add(const std::string& name, nlohmann::json style);
    /// The node with its style worked in, and without its parameters.
    nlohmann::json expand(nlohmann::json node) const;

private:
    std::map<std::string, nlohmann::json> styles_;
};

}  // namespace engine
