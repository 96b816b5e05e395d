/*
 * Rebuilds the shared buff table from the inventory, then recharges the guards, which must come
 * last because they read that table.
 */
#include "progress/BuffManager.h"

#include "engine/core/AppState.h"
#include "progress/Buffs.h"
#include "progress/InvenManager.h"

namespace progress {
namespace {

struct Stacks {
    BuffManager::Table ar_buff{};
};

BuffManager::Table& table() {
    return engine::shared<Stacks>().ar_buff;
}

}  // namespace

void BuffManager::init() {
    const auto& inventory = InvenManager::getInstance();
    table() = {};
    for (const auto& entry : inventory.list()) {
        const auto* row = Catalogue::getObject(entry.index);
        // An entry adds one stack whatever its count, so three of the same pet give 1. A buff of 0
        // means none.
        if (entry.count > 0 && row && row->buff != 0) ++table().at(row->buff);
    }
    if (const auto* drill = inventory.equipped(Catalogue::TYPE_DRILL)) {
        // Assigned and not added, so it replaces anything the loop counted under this id.
        table()[kDrillShareId] = drill->buff_gold;
    }
    MeteorGuard::init();
    SpikeGuard::init();
    BlockGuard::init();
}

int BuffManager::isBuff(int id) {
    return id >= 0 && id <= kLastId ? table()[id] : 0;
}

BuffManager::Table BuffManager::getBuffList() {
    return table();
}

}  // namespace progress
