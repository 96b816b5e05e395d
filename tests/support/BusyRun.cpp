/*
 * Fills a running game to its limits in one call, through the driver and the run's own objects.
 * The pet and the map must exist already, and the last stage is reached by moving the clock,
 * updating the level and setting the clock back.
 */
#include "support/BusyRun.h"

#include "app/DrillGame.h"
#include "app/GameLogic.h"
#include "drive/Driver.h"
#include "framework/GameData.h"
#include "framework/GpuMain.h"
#include "run/LevelManager.h"
#include "run/Meteor.h"
#include "run/block/Block.h"
#include "run/block/BlockMapGpu.h"
#include "run/fx/FxBlockGpu.h"
#include "run/item/Item.h"
#include "run/pet/PetGpu.h"

namespace support {
namespace {

constexpr unsigned kLastStageMs = 200'000;
constexpr double kFreeMs = 60'000;
constexpr int kPileRows = 10;
constexpr int kPetColumn = 3;
constexpr int kMeteors = 10;
constexpr int kDebris = 40;

void pileUp(run::BlockMapGpu& map, int column) {
    // Starts above the blocks already there, so a column of 1 gets 9 more. Clearing isAir settles
    // each at its place instead of letting it fall.
    for (auto row = static_cast<int>(map.map.at(column).size()); row < kPileRows; ++row) {
        auto& block = static_cast<run::Block&>(map.createBlock(column, row));
        block.isAir = false;
        map.firstUpdateBlock(block);
    }
}

}  // namespace

void makeRunBusy(drive::Driver& game) {
    run::PetGpu& pet = *app::GameLogic::getInstance().drillGame->pet;
    run::BlockMapGpu& map = *run::BlockMapGpu::getInstance();
    framework::GameData::setTime(kLastStageMs);
    run::LevelManager::update();
    framework::GameData::setTime(0);  // or everything scheduled until then would fall at once
    game.free(kFreeMs);
    game.item(run::Item::GIANT);

    for (int column = 0; column < run::BlockMapGpu::kColumns; ++column) {
        // The pet's own column stays open, or it would be buried.
        if (column != kPetColumn) pileUp(map, column);
    }
    for (int i = 0; i < kMeteors; ++i) {
        const auto meteor = engine::make<run::Meteor>();
        meteor->init(pet, map);
        framework::GpuMain::getInst().addChild(meteor);
    }
    for (int i = 0; i < kDebris; ++i) run::FxBlockGpu::create(pet.x, pet.y, i % 3, 1);
}

}  // namespace support
