/*
 * Converts JSON values to geometry and colours, and checks that an object holds no keys beyond
 * those taken.
 */
#include "engine/symbol/Fields.h"

#include <array>
#include <charconv>

namespace engine {

void from_json(const nlohmann::json& json, Point& point) {
    if (json.is_number()) {
        point.x = point.y = json.get<double>();
    } else {
        point = {json.at(0).get<double>(), json.at(1).get<double>()};
    }
}

void from_json(const nlohmann::json& json, Rect& rect) {
    const auto n = json.get<std::array<double, 4>>();
    rect = {n[0], n[1], n[2], n[3]};
}

void from_json(const nlohmann::json& json, Color& color) {
    auto text = json.get<std::string>();
    // Without an alpha the colour is opaque.
    if (text.size() == 7) text += "FF";
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (text.size() != 9 || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw std::invalid_argument("expected a colour such as #FFD93D");
    }
    color = Color::rgb(bits >> 8);
    color.a = static_cast<std::uint8_t>(bits);
}

Fields::Fields(nlohmann::json object) : object_(std::move(object)) {
    if (!object_.is_object()) throw std::invalid_argument("expected an object");
}

// Call it after the last take(), since whatever is still there counts as unknown.
void Fields::expectNoMore() const {
    if (!object_.empty())
        throw std::invalid_argument("unknown key \"" + object_.begin().key() + '"');
}

}  // namespace engine
