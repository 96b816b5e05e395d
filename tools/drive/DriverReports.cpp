/*
 * Reports the state of the app and what it shows as JSON, without advancing it. state gathers the
 * scene, the purse, the save, counts of live engine objects and the current run, whose part comes
 * from runState. tree turns the nodes found by visibleNodes into flat entries.
 */
#include <nlohmann/json.hpp>

#include "drive/Driver.h"
#include "drive/Scenery.h"
#include "engine/display/TextField.h"
#include "framework/Framework.h"
#include "framework/GameData.h"
#include "framework/GameScene.h"
#include "progress/GoldManager.h"

namespace drive {
namespace {

using framework::Framework;
using nlohmann::json;

// These counts come from static counters and not from a walk of the stage, so objects that are
// alive but not displayed are counted too. Comparing two reports can show a leak.
json liveCounts() {
    using engine::Link;
    return {{"objects", engine::DisplayObject::countLive()},
            {"listeners", Link::countActive(Link::Kind::listener)},
            {"timers", Link::countActive(Link::Kind::timer)},
            {"tweens", Link::countActive(Link::Kind::tween)}};
}

// The fields that depend on the kind of object start as null, so every entry has the same keys. An
// empty symbol name or label stays null, whereas a text field's empty text is reported as an empty
// string.
json describe(const Node& node) {
    json entry{{"path", node.path},  {"symbol", nullptr},      {"frame", nullptr},
               {"label", nullptr},   {"text", nullptr},        {"x", node.bounds.x},
               {"y", node.bounds.y}, {"w", node.bounds.width}, {"h", node.bounds.height}};
    if (const auto* clip = dynamic_cast<const engine::Clip*>(node.object.get())) {
        if (!clip->symbolName().empty()) entry["symbol"] = clip->symbolName();
        if (!clip->currentLabel().empty()) entry["label"] = clip->currentLabel();
        entry["frame"] = clip->currentFrame();
    } else if (const auto* field = dynamic_cast<const engine::TextField*>(node.object.get())) {
        entry["text"] = field->text();
    }
    return entry;
}

}  // namespace

json Driver::state() const {
    auto& purse = progress::GoldManager::getInstance();
    return {{"scene", Framework::scene().scene()},
            {"gold", purse.gold()},
            {"gem", purse.gem()},
            {"coin_exp", purse.coin_exp()},
            {"save", Framework::data().memoryLoad().toJson()},
            {"live", liveCounts()},
            {"run", runState()}};
}

// Keeps the order of visibleNodes, bottom to top. Nodes off the screen are listed as well.
json Driver::tree() const {
    json nodes = json::array();
    for (const Node& node : visibleNodes()) nodes.push_back(describe(node));
    return nodes;
}

}  // namespace drive
