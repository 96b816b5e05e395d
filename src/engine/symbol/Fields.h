#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/image/Color.h"

namespace engine {

/// A number stands for both coordinates.
void from_json(const nlohmann::json& json, Point& point);
void from_json(const nlohmann::json& json, Rect& rect);
/// "#RRGGBB" or "#RRGGBBAA".
void from_json(const nlohmann::json& json, Color& color);

/// Takes a JSON object apart, so that a misspelt key is left over and can be reported.
/// Every fault is a std::invalid_argument that names the key.
class Fields {
public:
    explicit Fields(nlohmann::json object);

    /// A null counts as absent.
    template <class T>
    std::optional<T> take(const char* key) {
        const auto found = object_.find(key);
        if (found == object_.end()) return std::nullopt;
        nlohmann::json value = std::move(*found);
        object_.erase(found);
        if (value.is_null()) return std::nullopt;
        try {
            if constexpr (std::is_same_v<T, nlohmann::json>) {
                return std::optional<T>(std::in_place, std::move(value));
            } else {
                return value.get<T>();
            }
        } catch (const std::exception& error) {
            throw std::invalid_argument(std::string("\"") + key + "\": " + error.what());
        }
    }

    template <class T>
    void take(const char* key, T& into) {
        if (auto value = take<T>(key)) into = std::move(*value);
    }

    void expectNoMore() const;

private:
    nlohmann::json object_;
};

}  // namespace engine
