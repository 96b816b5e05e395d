/*
 * Tracks which catalogue items the player owns and which pair is worn. The save refers to items by
 * index, while customData holds numbers within a type, so load converts one way and save the
 * other. Owned items are changed in place in the save object, and save then writes them out and
 * sends CHANGE.
 */
#include "progress/InvenManager.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "engine/core/AppState.h"
#include "framework/GameData.h"
#include "progress/BuffManager.h"

namespace progress {
namespace {

using framework::Framework;
using framework::InvenEntry;

constexpr int kFirstPet = 1;
// The index of drill 1, which is kPetCount + 1.
constexpr int kFirstDrill = 26;

}  // namespace

InvenManager& InvenManager::getInstance() {
    return engine::shared<InvenManager>();
}

void InvenManager::init() {
    load();
    // The pointers need no check here, because load has just set both numbers from rows in the
    // catalogue.
    equip(equipped(TYPE_BODY)->index);
    equip(equipped(TYPE_DRILL)->index);
    BuffManager::init();
}

// Both indexes become numbers here, before anything saves: the two overlap from 26 to 29.
void InvenManager::load() {
    // Every player owns the first pair, however much of the list a damaged save has lost.
    auto& owned = list();
    // Puts missing starters at the front in order: pet then drill if both are gone, or the missing
    // one alone ahead of the rest.
    std::size_t gainedFirst = 0;
    for (const int starter : {kFirstPet, kFirstDrill}) {
        const auto entry = std::ranges::find(owned, starter, &InvenEntry::index);
        if (entry == owned.end()) {
            owned.insert(owned.begin() + static_cast<std::ptrdiff_t>(gainedFirst++), {starter, 1});
        } else {
            entry->count = std::max(entry->count, 1);
        }
    }
    // Only an owned item of the right type is worn, so a damaged save gives nothing away.
    const auto worn = [this](std::optional<int> index, int starter) {
        // For example, a saved body of 27 is a drill, so the starter pet is worn instead.
        const bool fits = index && getType(*index) == getType(starter) && getCount(*index) > 0;
        return getNumber(fits ? *index : starter);
    };
    const auto& saved = Framework::data().memoryLoad();
    customData.setBody(worn(saved.inven_body, kFirstPet));
    customData.setDrill(worn(saved.inven_drill, kFirstDrill));
}

void InvenManager::save() {
    auto& saved = Framework::data().memoryLoad();
    saved.inven = list();
    // A number that is not in the catalogue gives null and leaves the previously saved index as it
    // was.
    if (const auto* pet = equipped(TYPE_BODY)) saved.inven_body = pet->index;
    if (const auto* drill = equipped(TYPE_DRILL)) saved.inven_drill = drill->index;
    Framework::data().memorySave();
    dispatchEvent(engine::Event::CHANGE);
}

std::vector<InvenEntry>& InvenManager::list() const {
    auto& inven = Framework::data().memoryLoad().inven;
    if (!inven) inven = std::vector<InvenEntry>{{kFirstPet, 1}, {kFirstDrill, 1}};
    return *inven;
}

InvenEntry InvenManager::getItem(int index) {
    auto& owned = list();
    auto entry = std::ranges::find(owned, index, &InvenEntry::index);
    // A new item joins at the end with 0, so the increment below makes it 1; an owned one goes
    // from 2 to 3.
    if (entry == owned.end()) entry = owned.insert(entry, {index, 0});
    ++entry->count;
    InvenEntry gained = *entry;  // a listener may gain more, and move the list
    save();
    return gained;
}

int InvenManager::getCount(int index) const {
    const auto& owned = list();
    const auto entry = std::ranges::find(owned, index, &InvenEntry::index);
    return entry == owned.end() ? 0 : entry->count;
}

// Counts different pets, not copies: an entry with a count of 3 adds one.
int InvenManager::getPetCount() const {
    return static_cast<int>(std::ranges::count_if(list(), [](const InvenEntry& entry) {
        return entry.count > 0 && getType(entry.index) == TYPE_BODY && !isHidden(entry.index);
    }));
}

// An index outside the catalogue has type 0, so it changes neither part, though the save still
// runs.
void InvenManager::equip(int index) {
    if (index == 0) return;
    if (getType(index) == TYPE_BODY) customData.setBody(getNumber(index));
    if (getType(index) == TYPE_DRILL) customData.setDrill(getNumber(index));
    save();
}

// Goes from type to label, to number, to index and to row; a failed step ends as -1, for which
// getObject gives null.
const CatalogueRow* InvenManager::equipped(int type) const {
    return getObject(noToIndex(customData.part(typeToString(type)), type));
}

void InvenManager::initDrillAbility() const {
    const auto* drill = equipped(TYPE_DRILL);
    if (!drill) return;
    Framework::data().pow = drill->pow;
    Framework::data().bps = drill->bps;
}

}  // namespace progress
