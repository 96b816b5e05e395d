/*
 * Keeps a level for each kind of upgrade, turns levels into values and prices, and sells the next
 * level for gold. The levels live in one shared object and are copied to their own store after
 * each purchase. Until init has attached that store, a purchase changes only the levels in memory.
 */
#include "progress/UpgradeManager.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/core/AppState.h"
#include "engine/store/Store.h"
#include "progress/FirstTime.h"
#include "progress/GoldManager.h"

namespace progress {
namespace {

constexpr unsigned kFirstUpgradeFlag = 5;

// Ties a kind's name, which is also its key in the store, to its level field and to the line base
// + step * level.
struct Kind {
    std::string_view name;
    int UpgradeData::*level;
    double base;
    double step;
};

constexpr std::array kKinds{
    Kind{UpgradeManager::TYPE_POW, &UpgradeData::pow, 21, 6},
    Kind{UpgradeManager::TYPE_SPD, &UpgradeData::spd, 5, 0.4},
    Kind{UpgradeManager::TYPE_POWERUP, &UpgradeData::powerup, 30000, 2},
    Kind{UpgradeManager::TYPE_DOUBLE, &UpgradeData::double_, 30000, 2},
    Kind{UpgradeManager::TYPE_MAGNET, &UpgradeData::magnet, 30000, 2},
    Kind{UpgradeManager::TYPE_GIANT, &UpgradeData::giant, 5000, 1},
};

struct Upgrades {
    UpgradeData data;
    engine::Store* store = nullptr;
};

const Kind* findKind(std::string_view name) {
    const auto kind = std::ranges::find(kKinds, name, &Kind::name);
    return kind == kKinds.end() ? nullptr : &*kind;
}

void storeLevels() {
    const auto& [levels, store] = engine::shared<Upgrades>();
    if (!store) return;
    for (const Kind& kind : kKinds) store->data()["data"][kind.name] = levels.*kind.level;
    store->flush();
}

}  // namespace

void UpgradeManager::init() {
    auto& [levels, store] = engine::shared<Upgrades>();
    store = &engine::store("dugmore.UpgradeManager");
    auto& stored = store->data()["data"];
    // Anything but an object is replaced by an empty one, so that the lookups by name below are
    // valid.
    if (!stored.is_object()) stored = nlohmann::json::object();
    for (const Kind& kind : kKinds) {
        const auto level = stored.find(kind.name);
        if (level == stored.end() || !level->is_number_integer()) continue;
        // A stored level outside 1 to the size of AR_PAY is ignored, and the kind keeps the level
        // it already has.
        if (*level > 0 && *level <= AR_PAY.size()) levels.*kind.level = level->get<int>();
    }
}

UpgradeData& UpgradeManager::data() {
    return engine::shared<Upgrades>().data;
}

int UpgradeManager::getLevel(std::string_view kind) {
    const Kind* found = findKind(kind);
    return found ? data().*found->level : 0;
}

// With TYPE_SPD, level 2 gives 5 + 0.4 * 2 = 5.8. An unknown kind gives the level back unchanged.
double UpgradeManager::getValue(std::string_view kind, int level) {
    const Kind* found = findKind(kind);
    return found ? found->base + found->step * level : level;
}

int UpgradeManager::getPay(std::string_view kind, int level) {
    return findKind(kind) && level >= 0 && level < std::ssize(AR_PAY) ? AR_PAY[level] : level;
}

bool UpgradeManager::upgrade(std::string_view kind) {
    auto& purse = GoldManager::getInstance();
    const Kind* found = findKind(kind);
    // The price is taken at the current level, before the increment. An unknown kind would cost 0
    // here, so the next line also tests found.
    const int price = getPay(kind, getLevel(kind));
    if (!found || purse.gold() < price) return false;
    ++(data().*found->level);
    logFirstTime(kFirstUpgradeFlag, "firstUpgrade");
    storeLevels();
    // Comes after the increment, so a CHANGE_GOLD listener already reads the new level.
    purse.addGold(-price);
    mobile::FlurryManager::action("shop-" + std::string(kind));
    return true;
}

// Each kind is compared with the whole purse on its own, so the count does not mean that all of
// them can be bought together.
int UpgradeManager::getUpgradeAbleCount() {
    return static_cast<int>(std::ranges::count_if(AR_TYPE, [](std::string_view kind) {
        return getPay(kind, getLevel(kind)) <= GoldManager::getInstance().gold();
    }));
}

}  // namespace progress
