/*
 * Decides what happens between scenes: start-up goes home once the season check lets it, and a run
 * lives in drillGame from game() until it sends COMPLETE. Outside that span the pointer is null,
 * which dressRunningPet() allows for.
 */
#include "app/GameLogic.h"

#include "app/DrillGame.h"
#include "app/SeasonCheck.h"
#include "app/Services.h"
#include "engine/core/AppState.h"
#include "framework/GameData.h"
#include "framework/GameScene.h"
#include "progress/CanManager.h"
#include "ui/popup/PopFull.h"

namespace app {

using framework::Framework;

GameLogic& GameLogic::getInstance() {
    return engine::shared<GameLogic>();
}

void GameLogic::init() {
    checkSeason([this] { enterHome(); });
}

void GameLogic::enterHome() {
    Framework::scene().goHome();
    startCrossPromotion();
}

void GameLogic::gameStart(std::function<void()> start) {
    const bool isFull = progress::CanManager::getInstance().isFull();
    // The flag is written on each call, so a value from an earlier run cannot linger.
    Framework::data().isNotReward = isFull;
    if (!isFull || !ui::PopFull::isFirst()) return start();
    const auto question = ui::PopFull::create();
    question->listenOnce(*question, engine::Event::COMPLETE, std::move(start));
}

void GameLogic::game() {
    drillGame = std::make_shared<DrillGame>();
    drillGame->init();
    listenOnce(*drillGame, engine::Event::COMPLETE, [this] { drillGame.reset(); });
}

void GameLogic::dressRunningPet() {
    if (drillGame) drillGame->dressPet();
}

}  // namespace app
