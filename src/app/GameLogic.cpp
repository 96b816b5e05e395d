#include "app/GameLogic.h"

#include "app/Services.h"
#include "engine/core/AppState.h"
#include "framework/GameScene.h"

namespace app {

using framework::Framework;

GameLogic& GameLogic::getInstance() {
    return engine::shared<GameLogic>();
}

void GameLogic::init() {
    enterHome();
}

void GameLogic::enterHome() {
    Framework::scene().goHome();
    startCrossPromotion();
}

void GameLogic::gameStart(std::function<void()> start) {
    start();
}

void GameLogic::game() {}

void GameLogic::dressRunningPet() {}

}  // namespace app
