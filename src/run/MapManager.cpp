/*
 * Launches the hazards and boxes of a run at set times on the run clock. init() expands the
 * schedule into a queue, and the map's frame event drives the step, which takes the front entry
 * when due, queues it again for a later cycle and performs it. Nothing advances until start() is
 * called, and a pause stops the clock along with the queue.
 */
#include "run/MapManager.h"

#include "engine/symbol/Clip.h"
#include "framework/GpuMain.h"
#include "run/LevelManager.h"
#include "run/Meteor.h"
#include "run/RunState.h"
#include "run/block/BlockMapGpu.h"

namespace run {

namespace {

using enum MapManager::Type;

/// `count` entries, `gap` ms apart.
struct Series {
    int time;
    MapManager::Type type;
    int count = 1;
    // With 0 the entries share one due time, yet they leave on successive frames, because a step
    // takes one entry at most.
    int gap = 0;
};

// clang-format off
constexpr Series kSchedule[] = {
    {11000, box}, {15000, rock}, {15000, meteor}, {27000, box},
    {31000, wave}, {35000, rock}, {38000, box}, {40000, rock}, {40000, meteor, 2, 500}, {59000, box},
    {61000, wave}, {65000, rock, 2, 5000}, {75000, box}, {80000, meteor, 4, 500}, {82000, rock},
    {82000, meteor}, {89000, box},
    {91000, wave}, {95000, rock}, {105000, box}, {110000, meteor, 5, 500}, {119000, box},
    {121000, wave}, {124000, meteor, 10, 500}, {140000, rock, 3, 500}, {142000, box},
    {143000, wave, 3, 2000},
    {151000, meteor, 10, 0}, {153000, wave, 3, 2000}, {159000, meteor}, {161000, wave, 2, 4000},
    {179000, box}, {180000, wave},
    {209000, box}, {210000, wave},
    {239000, box}, {240000, wave},
    {269000, box}, {270000, wave},
    {299000, box}, {300000, wave},
};
// clang-format on

constexpr int kCycleMs = 300000;
/// An entry comes back this share of the run time sooner than a whole cycle.
constexpr double kHaste = 0.02;
constexpr double kGaugeMs = 1000 * 60 * 3;

}  // namespace

void MapManager::init(PetGpu& pet, BlockMapGpu& blockMap) {
    // Both are borrowed as plain pointers, so the pet and the map must outlive the stepping.
    player = &pet;
    map = &blockMap;
    framework::GameData::setTime(0);
    ar_map.clear();
    for (const Series& series : kSchedule) {
        for (int n = 0; n < series.count; ++n) {
            // The step looks only at the front, so the expanded times must not decrease: four
            // meteors from 80000 end at 81500, before the rock at 82000.
            ar_map.push_back({series.time + n * series.gap, series.type});
        }
    }
    if (auto* gauge = framework::Framework::root().find<engine::Clip>("mc_level")) {
        gauge_ = weakOf(*gauge);
    }
    listen(blockMap, engine::Event::ENTER_FRAME, [this] { onEnterframe(); });
}

void MapManager::onEnterframe() {
    if (isPaused() || !isStart) return;
    // This moves the clock, so it has to come before the time is read.
    LevelManager::update();
    const std::uint32_t now = framework::GameData::getTimer();
    showProgress(now);

    // Copied, since pop_front() destroys the original. The queue cannot run empty here, as what is
    // taken is put back.
    const Entry due = ar_map.front();
    if (due.time > now) return;
    ar_map.pop_front();
    // Taken on time, the box of 11000 returns at 11000 + 300000 - 220 = 310780. The cut grows with
    // the clock, so later cycles are shorter.
    ar_map.push_back({due.time + kCycleMs - static_cast<int>(now * kHaste), due.type});
    perform(due.type);
}

void MapManager::showProgress(double ms) const {
    if (const auto gauge = gauge_.lock()) {
        // Full after three minutes and held there; at 90000 ms the gauge shows half its frames.
        gauge->gotoAndStop(static_cast<int>(std::min(ms / kGaugeMs, 1.0) * gauge->totalFrames()));
    }
}

void MapManager::perform(Type type) {
    switch (type) {
        case box: map->createBox(); break;
        case wave: map->startDropMode(); break;
        case rock: map->createRock(); break;
        case meteor: {
            const auto launched = engine::make<Meteor>();
            launched->init(*player, *map);
            framework::GpuMain::getInst().addChild(launched);
            break;
        }
    }
}

}  // namespace run
