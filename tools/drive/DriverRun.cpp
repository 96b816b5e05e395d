/*
 * Holds the parts of Driver that need a run under way. free and item act on the running pet and
 * throw if there is none, while runState answers null in that case, so that a state report also
 * works outside a run.
 */
#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "app/DrillGame.h"
#include "app/GameLogic.h"
#include "drive/Driver.h"
#include "run/LevelManager.h"
#include "run/Meteor.h"
#include "run/RunState.h"
#include "run/block/BlockMapGpu.h"
#include "run/item/Item.h"
#include "run/pet/PetGpu.h"

namespace drive {
namespace {

using nlohmann::json;

// The game is looked up anew on each call, because a run can end between two commands; do not keep
// the reference across a step.
run::PetGpu& runningPet() {
    const auto& game = app::GameLogic::getInstance().drillGame;
    if (!game) throw std::invalid_argument("no run is under way");
    return *game->pet;
}

// Builds an array from the list that T keeps of its own objects, with one entry from describe for
// each. An empty list gives an empty array, not null.
template <class T, class Describe>
json listOf(Describe describe) {
    json entries = json::array();
    T::list().forEach([&](const T& object) { entries.push_back(describe(object)); });
    return entries;
}

json describeCell(const run::BlockBase& cell) {
    return {{"i", cell.i},       {"ii", cell.ii},   {"type", cell.type},
            {"kind", cell.kind}, {"hp", cell.hp()}, {"isAir", cell.isAir}};
}

json describeItem(const run::Item& item) {
    return {{"type", item.type}, {"x", item.x}, {"y", item.y}};
}

json describeMeteor(const run::Meteor& meteor) {
    return {{"x", meteor.x}, {"y", meteor.y}};
}

}  // namespace

void Driver::free(double ms) {
    runningPet().setFree(ms);
}

void Driver::item(int type) {
    const engine::Point place = runningPet().position();
    run::Item* added = run::BlockMapGpu::getInstance()->addItem(type, place);
    if (!added) throw std::invalid_argument(fmt::format("no item of type {}", type));
    // Not every picture is centred on its item, and a hit box hangs low and to the right.
    const engine::Rect box = added->bounds();
    // Mirrors the picture's offset, then shifts by a quarter of its size. Take an item put at
    // (100, 200) whose 40 by 20 box is centred on (106, 203): it moves to (84, 192), which brings
    // the centre of the box to (90, 195), up and left of the pet by (10, 5).
    added->setPosition(place + place - box.centre() - engine::Point{box.width / 4, box.height / 4});
}

json Driver::runState() {
    if (!app::GameLogic::getInstance().drillGame) return nullptr;
    const auto& data = framework::Framework::data();
    const run::PetGpu& pet = runningPet();
    return {{"pause", data.pause()},
            {"time", framework::GameData::getTimer()},
            {"stage", run::LevelManager::getLevel()},
            {"get_gold", data.get_gold()},
            {"get_gem", data.get_gem()},
            {"pet", {{"x", pet.x}, {"y", pet.y}, {"dx", pet.dx}, {"dy", pet.dy}, {"hp", pet.hp}}},
            {"cells", listOf<run::BlockBase>(describeCell)},
            {"items", listOf<run::Item>(describeItem)},
            {"meteors", listOf<run::Meteor>(describeMeteor)}};
}

}  // namespace drive
