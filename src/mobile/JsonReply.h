#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

#include "engine/net/HttpClient.h"
#include "engine/store/Json.h"

namespace mobile {

/// Null for a failed request, and for a reply that is not JSON.
inline nlohmann::json jsonOf(const engine::HttpReply& reply) {
    try {
        return engine::parseJson(reply.body);
    } catch (const std::invalid_argument&) {
        return nullptr;
    }
}

/// The field, if `value` is an object that has a text under that name.
inline std::optional<std::string> textField(const nlohmann::json& value, const char* name) {
    const auto found = value.find(name);
    if (found == value.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

}  // namespace mobile
