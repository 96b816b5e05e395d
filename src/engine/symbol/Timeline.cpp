/*
 * Turns the frame-related JSON of a clip into labels, spans and tracks. The clip's labels must be
 * filled by readLabels before readSpans can look names up in them. Keys arrive grouped by frame,
 * and readTracks regroups them into one track for each property used. Faults are thrown without a
 * file name, which SymbolReader adds.
 */
#include "engine/symbol/Timeline.h"

#include <algorithm>
#include <map>

#include "engine/symbol/Fields.h"

namespace engine::timeline {
namespace {

using nlohmann::json;
using Property = Track::Property;

Easing easingNamed(const std::string& name) {
    static const std::map<std::string, Easing> known{
        {"linear", ease::linear},      {"in", ease::regularIn},      {"out", ease::regularOut},
        {"inOut", ease::regularInOut}, {"strongIn", ease::strongIn}, {"strongOut", ease::strongOut},
        {"backIn", ease::backIn},      {"backOut", ease::backOut},   {"hold", ease::hold}};
    const auto found = known.find(name);
    if (found == known.end()) throw std::invalid_argument("no easing \"" + name + '"');
    return found->second;
}

/// A frame, a label, or a range such as "3-20" or "31-".
Definition::Span readSpan(const json& value, const Definition& clip) {
    if (value.is_number()) return {value.get<int>(), value.get<int>()};
    const auto text = value.get<std::string>();
    // Labels are tried before ranges, so a label with a dash in its name is still found.
    for (const auto& label : clip.labels) {
        if (label.name == text) return {label.first, label.last};
    }
    const auto dash = text.find('-');
    if (dash == std::string::npos) throw std::invalid_argument("no label \"" + text + '"');
    // Parsing stops at the dash, so "3-20" gives 3 and 20. With nothing after the dash the span
    // runs to the clip's end: "31-" in a 40-frame clip gives 31 and 40.
    return {std::stoi(text), dash + 1 == text.size() ? clip.frames : std::stoi(&text[dash + 1])};
}

}  // namespace

std::vector<Definition::Label> readLabels(const json& labels, int frames) {
    std::vector<Definition::Label> result;
    for (const auto& [name, frame] : labels.items()) {
        const int first = frame.get<int>();
        if (first < 1 || first > frames) {
            throw std::invalid_argument("label \"" + name + "\" is on no frame");
        }
        // Each label reaches to the last frame for now; the loop after the sort shortens all but
        // the final one.
        result.push_back({name, first, frames});
    }
    std::sort(result.begin(), result.end(), [](auto& a, auto& b) { return a.first < b.first; });
    // A label ends just before the next begins: starts at 1, 10 and 25 in 40 frames become 1-9,
    // 10-24 and 25-40.
    for (std::size_t i = 1; i < result.size(); ++i) result[i - 1].last = result[i].first - 1;
    return result;
}

std::vector<Definition::Span> readSpans(const json& on, const Definition& clip) {
    std::vector<Definition::Span> spans;
    // A single number or string is iterated as one value, so "on" need not be an array.
    for (const json& value : on) spans.push_back(readSpan(value, clip));
    return spans;
}

std::vector<Track> readTracks(const json& keys, bool hasBox) {
    // The inner map sorts by number. The JSON object's own keys are text, where "10" would come
    // before "2".
    std::map<Property, std::map<int, Track::Key>> byProperty;
    for (const auto& [frameText, values] : keys.items()) {
        const int frame = std::stoi(frameText);
        Fields fields(values);
        const Easing easing = easingNamed(fields.take<std::string>("ease").value_or("linear"));
        const auto one = [&](const char* key, Property property) {
            if (const auto value = fields.take<double>(key)) {
                byProperty[property][frame] = {frame, *value, easing};
            }
        };
        const auto pair = [&](const char* key, Property first, Property second) {
            if (const auto value = fields.take<Point>(key)) {
                byProperty[first][frame] = {frame, value->x, easing};
                byProperty[second][frame] = {frame, value->y, easing};
            }
        };

        pair("at", Property::x, Property::y);
        pair("scale", Property::scaleX, Property::scaleY);
        // Read after "at", so an "x" or "y" in the same key replaces that half of the pair.
        one("x", Property::x);
        one("y", Property::y);
        one("rotation", Property::rotation);
        one("alpha", Property::alpha);
        // On a node without a box these two keys stay untaken and are left for expectNoMore.
        if (hasBox) {
            one("width", Property::width);
            one("height", Property::height);
        }
        if (const auto shown = fields.take<bool>("visible")) {
            // Visibility is stored as 0 or 1 and jumps between them, whatever "ease" says.
            byProperty[Property::visible][frame] = {frame, *shown ? 1.0 : 0.0, ease::hold};
        }
        fields.expectNoMore();
    }

    std::vector<Track> tracks;
    for (const auto& [property, byFrame] : byProperty) {
        auto& track = tracks.emplace_back(Track{property});
        for (const auto& [_, key] : byFrame) track.keys.push_back(key);
    }
    return tracks;
}

}  // namespace engine::timeline
