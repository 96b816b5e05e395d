/*
 * Offers a press of the back key to the listeners of CANCEL first, then to an open popup, and last
 * to the screen: a run is paused, while outside a run, or after a game over, the exit popup
 * appears.
 */
#include "ui/popup/BackManager.h"

#include "framework/GameScene.h"
#include "ui/popup/PopExit.h"
#include "ui/popup/PopGameover.h"
#include "ui/popup/PopPause.h"

namespace ui {
namespace {

struct BackKey : engine::EventDispatcher {
    bool _stopBack = false;
};

}  // namespace

engine::EventDispatcher& BackManager::dispatcher() {
    return engine::shared<BackKey>();
}

void BackManager::stopBack() {
    engine::shared<BackKey>()._stopBack = true;
}

void BackManager::back() {
    auto& key = engine::shared<BackKey>();
    // Cleared first, or a stopBack() from an earlier press would swallow this one.
    key._stopBack = false;
    key.dispatchEvent(engine::Event::CANCEL);
    if (key._stopBack) return;

    const bool inRun = framework::Framework::scene().is(framework::GameScene::GAME);
    if (Popup::getLength() > 0) {
        Popup::close();
    } else if (!inRun || PopGameover::instance()) {
        PopExit::create();
    } else {
        PopPause::create();
    }
}

}  // namespace ui
