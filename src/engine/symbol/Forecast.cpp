/*
 * Lists the pictures and texts a symbol can show, with the range of scales for each, by walking
 * definitions. gather() passes scale, detail and touchability down from node to node through
 * partOf(), and follows instances into their symbols. partsOf() then drops unwanted pictures and
 * gives the remaining texts their likely contents.
 */
#include "engine/symbol/Forecast.h"

#include <algorithm>
#include <cmath>

#include "engine/image/Drawing.h"
#include "engine/symbol/Definition.h"
#include "engine/symbol/Library.h"

namespace engine {
namespace {

using Part = Forecast::Part;

Part partOf(const Definition& node, const Part& outer) {
    std::vector scales{std::abs(node.scale.x), std::abs(node.scale.y)};
    for (const Track& track : node.tracks) {
        using enum Track::Property;
        if (track.property != scaleX && track.property != scaleY) continue;
        for (const auto& key : track.keys) scales.push_back(std::abs(key.value));
    }
    // Placed scale and track keys both count: scale 1 with keys 0 and 1.2 gives 0 to 1.2, then
    // multiplied by the outer range.
    const auto [least, most] = std::ranges::minmax(scales);
    // A node with a detail is scaled by code: up to that much, and down to anything.
    return {.definition = &node,
            .detail = node.detailWithin(outer.detail),
            .least = node.detail ? 0 : outer.least * least,
            .most = outer.most * most * std::max(node.detail.value_or(1), 1.0),
            .touchable = outer.touchable && node.touchable};
}

void gather(const Definition& node, const Part& outer, std::vector<Part>& parts) {
    using enum Definition::Kind;
    const Part part = partOf(node, outer);
    if (node.kind == picture || node.kind == text) parts.push_back(part);
    // The lookup cannot be null and the descent ends, because Library::verify() has refused
    // unknown symbols and those that hold themselves.
    if (node.kind == instance) gather(*library().definition(node.symbol), part, parts);
    for (const Definition& child : node.children) gather(child, part, parts);
}

/// Code finds a field by its name, and one that starts with a number goes on to show others.
std::vector<std::string> textsFor(const Definition& field, const Forecast::Entry& entry) {
    // A text with '@' is set by key, and one without a name cannot be found by code.
    if (field.name.empty() || field.text.starts_with('@')) return {};
    if (field.text.empty() && !entry.texts.empty()) return entry.texts;
    return {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
}

}  // namespace

std::vector<Part> Forecast::partsOf(const Entry& entry) const {
    std::vector<Part> parts;
    // An unknown symbol yields an empty list, not an error.
    if (const Definition* symbol = library().definition(entry.symbol)) gather(*symbol, {}, parts);
    std::erase_if(parts, [&](const Part& part) {
        return part.definition->drawing && !shows(part.definition->drawing->file());
    });
    for (Part& part : parts) {
        if (!part.definition->drawing) part.texts = textsFor(*part.definition, entry);
    }
    return parts;
}

}  // namespace engine
