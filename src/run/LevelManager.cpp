/*
 * Derives the stage from the run clock and rewards a rise with sounds, an effect, an item and a
 * CHANGE event. The last stage is kept in a shared Level, which doubles as the dispatcher. Call
 * init() before a run, so that its first update is not compared with the previous run.
 */
#include "run/LevelManager.h"

#include "engine/core/AppState.h"
#include "framework/StageData.h"
#include "run/RunState.h"
#include "run/block/BlockMapGpu.h"
#include "run/fx/FxStage.h"
#include "run/item/Item.h"

namespace run {

namespace {

constexpr unsigned kStageMs = 30 * 1000;

// The first three runs begin with a pick-up; the second gets a giant a little later as well.
constexpr int kLastHelpedStep = 2;
constexpr int kGiantStep = 1;
constexpr double kSecondGiantMs = 5000;

struct Level : engine::EventDispatcher {
    int level_prev = 0;
};

}  // namespace

void LevelManager::init() {
    engine::shared<Level>().level_prev = 0;
}

int LevelManager::getLevel() {
    return engine::shared<Level>().level_prev;
}

engine::EventDispatcher& LevelManager::dispatch() {
    return engine::shared<Level>();
}

void LevelManager::update() {
    // 29999 ms is still stage 1, and 30000 ms begins stage 2.
    const int level = static_cast<int>(framework::GameData::updateTime() / kStageMs) + 1;
    const int before = std::exchange(engine::shared<Level>().level_prev, level);
    // A stored 0 marks the first update after init(), which records the stage without celebrating
    // it.
    if (before == 0 || before >= level) return;
    sound().levelup();
    sound().levelup2();
    FxStage::create(level);
    createBoxItem();
    dispatch().dispatchEvent(engine::Event::CHANGE);
}

void LevelManager::createStartItem() {
    const int step = tutorialStep();
    if (step <= kLastHelpedStep) createItem(Item::getStartRandomItem());
    if (auto* map = BlockMapGpu::getInstance(); map && step == kGiantStep) {
        // The callback looks the map up again through createItem().
        map->after(kSecondGiantMs, [] { createItem(Item::GIANT); });
    }
}

void LevelManager::createBoxItem() {
    createItem(Item::getRandomItem());
}

Item* LevelManager::createItem(int type) {
    auto* map = BlockMapGpu::getInstance();
    // Minus the map's own y is the top of the screen in map coordinates: with the map at -200, the
    // item starts at 200.
    Item* item = map ? map->addItem(type, {framework::StageData::centre.x, -map->y}) : nullptr;
    if (!item) return nullptr;
    item->dy = 0;
    sound().coin();
    return item;
}

}  // namespace run
