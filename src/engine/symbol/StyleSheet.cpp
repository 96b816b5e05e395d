/*
 * Works named styles into JSON nodes. expand() follows the chain of styles from a node, and at
 * each link fills in the style's parameters and lays the node's own keys over it. Parameters
 * collected on the way stay in force for the deeper styles, so the value nearest the node wins.
 */
#include "engine/symbol/StyleSheet.h"

#include <stdexcept>

namespace engine {
namespace {

using nlohmann::json;
using Parameters = std::map<std::string, json>;

constexpr int kLongestChain = 16;

void substitute(json& value, const Parameters& parameters) {
    if (value.is_structured()) {
        for (auto& part : value) substitute(part, parameters);
        return;
    }
    if (!value.is_string()) return;
    const auto& text = value.get_ref<const std::string&>();
    const auto start = text.find('$');
    if (start == std::string::npos) return;
    // The name runs to the next slash, dot, space or the end: with $kind as star, "img/$kind.svg"
    // becomes "img/star.svg".
    const auto end = std::min(text.find_first_of("/. ", start), text.size());
    const auto found = parameters.find(text.substr(start, end - start));
    if (found == parameters.end()) return;

    // A parameter that is the whole string keeps its JSON type, so a number stays a number. A null
    // replaces the whole string, which Fields::take() then treats as absent. Inside a longer text
    // it must be a string.
    if (found->first == text || found->second.is_null()) {
        value = found->second;
    } else {
        value = text.substr(0, start) + found->second.get<std::string>() + text.substr(end);
    }
}

/// Moves the node's parameters out of it.
Parameters takeParameters(json& node) {
    Parameters parameters;
    for (auto it = node.begin(); it != node.end();) {
        if (it.key().starts_with('$')) {
            parameters.emplace(it.key(), std::move(*it));
            it = node.erase(it);
        } else {
            ++it;
        }
    }
    return parameters;
}

/// Adds the defaults for what has not been given. A default may itself use parameters.
void addDefaults(Parameters& parameters, Parameters defaults) {
    std::erase_if(defaults, [&](const auto& entry) { return parameters.contains(entry.first); });
    // All go in before any is worked out, so that a default can refer to given values and to other
    // defaults.
    parameters.insert(defaults.begin(), defaults.end());
    for (auto& [name, value] : defaults) {
        substitute(value, parameters);
        parameters[name] = std::move(value);
    }
}

}  // namespace

void StyleSheet::add(const std::string& name, json style) {
    if (!style.is_object()) throw std::invalid_argument("a style must be an object");
    if (!styles_.emplace(name, std::move(style)).second) {
        throw std::invalid_argument("this style is defined twice");
    }
}

json StyleSheet::expand(json node) const {
    Parameters parameters = takeParameters(node);
    for (int links = 0; node.contains("style"); ++links) {
        const auto name = node["style"].get<std::string>();
        const auto found = styles_.find(name);
        if (found == styles_.end()) throw std::invalid_argument("no style \"" + name + '"');
        if (links > kLongestChain)
            throw std::invalid_argument("style \"" + name + "\" uses itself");

        json base = found->second;
        addDefaults(parameters, takeParameters(base));
        // Done before the merge, so only the style's text is filled in, even the name of its own
        // base style.
        substitute(base, parameters);
        // Removed so that the update below keeps the base's "style", if it has one, for the next
        // round.
        node.erase("style");
        if (base.contains("children") && node.contains("children")) {
            // update() would replace the style's children, so both lists are kept as two nested
            // entries, the style's first.
            node["children"] = json::array({std::move(base["children"]), node["children"]});
        }
        base.update(node);
        node = std::move(base);
    }
    return node;
}

}  // namespace engine
