#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

namespace engine {

/// For text from outside the game. Throws std::invalid_argument for what is not JSON, and for
/// nesting so deep that copying or writing the value would overflow the stack.
nlohmann::json parseJson(std::string_view text);

/// Never throws: bytes that are not UTF-8 become U+FFFD.
std::string writeJson(const nlohmann::json& value);

}  // namespace engine
