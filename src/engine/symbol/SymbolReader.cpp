/*
 * Turns JSON symbol files into trees of definitions in two passes. The first parses each file and
 * adds its styles to one sheet; the second expands and reads the symbols, so a symbol may use a
 * style from a later file. From there readNode, readContent and readChildren call one another down
 * the tree, handing along the clip whose frames count for timing. Keys are taken out of a Fields
 * as they are read, and a final expectNoMore checks for leftovers.
 */
#include "engine/symbol/SymbolReader.h"

#include <fmt/core.h>

#include "engine/core/Assets.h"
#include "engine/image/Drawing.h"
#include "engine/symbol/Fields.h"
#include "engine/symbol/Timeline.h"

namespace engine {
namespace {

using nlohmann::json;
using Kind = Definition::Kind;

constexpr std::string_view kFrameMark = "{frame}";

/// Runs `action`, and blames any fault that has no file yet on `where`.
template <class Action>
auto at(const std::string& where, Action action) {
    try {
        return action();
    } catch (const AssetError&) {
        // Calls to `at` are nested, and the innermost one wraps a fault first. Passing it on
        // unchanged keeps that more exact place.
        throw;
    } catch (const std::exception& error) {
        throw AssetError(where, error.what());
    }
}

void readPlacement(Fields& fields, Definition& node) {
    fields.take("name", node.name);
    fields.take("at", node.at);
    fields.take("scale", node.scale);
    fields.take("pivot", node.pivot);
    fields.take("rotation", node.rotation);
    fields.take("alpha", node.alpha);
    fields.take("tint", node.tint);
    fields.take("visible", node.visible);
    fields.take("touch", node.touchable);
    fields.take("additive", node.additive);
    node.mask = fields.take<Rect>("mask");
    node.detail = fields.take<double>("detail");
}

void readText(Fields& fields, Definition& node) {
    TextStyle& style = node.textStyle;
    fields.take("fontSize", style.size);
    fields.take("font", style.font);
    fields.take("color", style.color);
    fields.take("outline", style.outline);
    fields.take("outlineColor", style.outlineColor);
    fields.take("leading", style.leading);
    fields.take("align", style.align);
    fields.take("wrap", style.wrap);
    fields.take("padding", node.padding);
    fields.take("input", node.inputLength);
}

// A missing "if" keeps the node. Only null and false drop it; the number 0 does not equal false in
// this JSON library, so it keeps the node.
bool isLeftOut(const json& node) {
    const auto condition = node.find("if");
    return condition != node.end() && (condition->is_null() || *condition == false);
}

}  // namespace

std::vector<std::pair<std::string, Definition>> SymbolReader::read(
    const std::vector<SymbolFile>& files) {
    std::vector<std::pair<std::string, json>> sources;
    for (const SymbolFile& file : files) {
        const std::string path = file.path.string();
        at(path, [&] {
            Fields fields(json::parse(file.json, nullptr, true, /*ignore_comments=*/true));
            // A file may lack either section; an empty object then stands in, and the loops over
            // it do nothing.
            const json styles = fields.take<json>("styles").value_or(json::object());
            for (const auto& style : styles.items()) {
                at(path + ": " + style.key(), [&] { styles_.add(style.key(), style.value()); });
            }
            sources.emplace_back(path, fields.take<json>("symbols").value_or(json::object()));
            fields.expectNoMore();
        });
    }

    std::vector<std::pair<std::string, Definition>> result;
    for (const auto& [path, symbols] : sources) {
        for (const auto& symbol : symbols.items()) {
            const std::string where = path + ": " + symbol.key();
            const json node = at(where, [&] { return styles_.expand(symbol.value()); });
            // A symbol's root has no enclosing clip. With a null timeline, "on" and "keys" are not
            // taken, so they are still there when expectNoMore is called.
            result.emplace_back(symbol.key(), readNode(node, where, nullptr));
        }
    }
    return result;
}

Definition SymbolReader::readNode(const json& source, const std::string& where,
                                  const Definition* timeline) {
    return at(where, [&] {
        Definition node{.where = where};
        Fields fields(source);
        // Taken only so that the key does not count as left over: readChildren has already acted
        // on it, and on a root it has no effect.
        fields.take<json>("if");
        readPlacement(fields, node);
        // Must come before the box is read, because it settles the kind and the drawing that the
        // next lines test.
        readContent(fields, node, timeline);
        const bool hasBox = node.kind != Kind::clip && node.kind != Kind::instance;
        if (hasBox) {
            node.size = fields.take<Point>("size");
            node.anchor = fields.take<Point>("anchor");
            // A picture may go without a size because it has a drawing; a quad or a text has
            // nothing else to take one from.
            if (!node.size && !node.drawing) throw std::invalid_argument("needs a \"size\"");
        } else {
            fields.take("class", node.className);
            fields.take("play", node.play);
            fields.take("seeThrough", node.seeThrough);
        }
        if (timeline) {
            if (const auto on = fields.take<json>("on"))
                node.on = timeline::readSpans(*on, *timeline);
            if (const auto keys = fields.take<json>("keys")) {
                node.tracks = timeline::readTracks(*keys, hasBox);
            }
        }
        fields.expectNoMore();
        return node;
    });
}

// The first key present among "symbol", "svg", "fill" and "text" decides the kind. The chain stops
// there, so a second one of them stays untaken. A node with none of them is read as a clip.
void SymbolReader::readContent(Fields& fields, Definition& node, const Definition* timeline) {
    if (const auto symbol = fields.take<std::string>("symbol")) {
        node.kind = Kind::instance;
        node.symbol = *symbol;
    } else if (const auto svg = fields.take<std::string>("svg")) {
        node.kind = Kind::picture;
        node.drawing = drawing(*svg);
    } else if (const auto color = fields.take<Color>("fill")) {
        node.kind = Kind::quad;
        node.color = *color;
    } else if (const auto text = fields.take<std::string>("text")) {
        node.kind = Kind::text;
        node.text = *text;
        readText(fields, node);
    } else {
        // Without "frames", a nested clip gets 0, which marks it as having no timeline of its own,
        // while a root gets 1.
        node.frames = fields.take<int>("frames").value_or(timeline ? 0 : 1);
        // This is only the default, for nested clips without a name; the next line lets the file
        // override it.
        node.seeThrough = timeline && node.name.empty();
        fields.take("seeThrough", node.seeThrough);
        fields.take("loop", node.loop);
        // Labels have to be in place before the children are read, since a child's "on" may name
        // one.
        if (const auto labels = fields.take<json>("labels")) {
            node.labels = timeline::readLabels(*labels, node.frames);
        }
        if (const auto children = fields.take<json>("children")) {
            // A nested clip with 0 frames passes on the timeline it was given. If a 30-frame root
            // holds such a clip, the clip's children are timed by the root's 30 frames, at
            // whatever depth.
            readChildren(*children, node, node.frames == 0 && timeline ? *timeline : node);
        }
    }
}

void SymbolReader::readChildren(const json& list, Definition& parent, const Definition& timeline) {
    for (const json& entry : list) {
        if (entry.is_null()) continue;
        if (entry.is_array()) {
            // A nested array adds its entries to the same parent, so lists can be grouped without
            // creating a clip.
            readChildren(entry, parent, timeline);
            continue;
        }
        // An unnamed child is identified by the number of children added before it. Entries that
        // are null or left out do not count towards it.
        const std::string where = fmt::format(
            "{}.{}", parent.where, entry.value("name", std::to_string(parent.children.size())));
        // Expanded before anything is tested, so that the checks below see the styled node and not
        // the bare entry.
        json node = at(where, [&] { return styles_.expand(entry); });
        if (isLeftOut(node)) continue;

        const auto svg = node.find("svg");
        const std::string pattern = svg != node.end() && svg->is_string() ? *svg : "";
        const auto mark = pattern.find(kFrameMark);
        if (mark == std::string::npos) {
            parent.children.push_back(readNode(node, where, &timeline));
            continue;
        }
        // One entry becomes a node for each frame: "walk{frame}" in a 12-frame clip gives walk01
        // to walk12, each on its own frame. The number replaces any "on" the entry had.
        for (int frame = 1; frame <= timeline.frames; ++frame) {
            node["svg"] =
                std::string(pattern).replace(mark, kFrameMark.size(), fmt::format("{:02}", frame));
            node["on"] = frame;
            parent.children.push_back(readNode(node, where, &timeline));
        }
    }
}

std::shared_ptr<const Drawing> SymbolReader::drawing(const std::string& name) {
    // This is a reference into the map, so the assignment below fills the cache. If loading
    // throws, the entry stays null and the next request tries again.
    auto& known = drawings_[name];
    if (!known) known = std::make_shared<Drawing>(assetPath("svg/" + name + ".svg"));
    return known;
}

}  // namespace engine
