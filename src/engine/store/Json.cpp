/*
 * Parses text with a limit on nesting and writes values as compact text.
 */
#include "engine/store/Json.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kMaxDepth = 64;

// Only arrays and objects use up a level, even empty ones: 64 nested arrays pass and a 65th fails.
bool fitsDepth(const nlohmann::json& value, int levels) {
    if (!value.is_structured()) return true;
    return levels > 0 && std::all_of(value.begin(), value.end(), [levels](const auto& child) {
               return fitsDepth(child, levels - 1);
           });
}

}  // namespace

nlohmann::json parseJson(std::string_view text) {
    try {
        auto value = nlohmann::json::parse(text);
        // This exception is not a nlohmann one, so it passes the handler below with its message
        // intact.
        if (!fitsDepth(value, kMaxDepth)) throw std::invalid_argument("it is nested too deeply");
        return value;
    } catch (const nlohmann::json::exception& error) {
        constexpr std::size_t kMaxMessage = 200;  // it quotes the offending token, however long
        throw std::invalid_argument(std::string(error.what()).substr(0, kMaxMessage));
    }
}

std::string writeJson(const nlohmann::json& value) {
    // An indent of -1 puts everything on one line.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
