/*
 * Starts the program in a fixed order: shared game state, then services, then forecasts, and the
 * back key last. Once the intro is over, that key goes to an open update popup first and to the
 * BackManager otherwise.
 */
#include "app/StartUp.h"

#include "app/Forecasts.h"
#include "app/GameLogic.h"
#include "app/HidenManager.h"
#include "app/Services.h"
#include "engine/display/Stage.h"
#include "framework/Framework.h"
#include "framework/GameFont.h"
#include "framework/GameScene.h"
#include "framework/GameSound.h"
#include "framework/Key.h"
#include "framework/TimeSync.h"
#include "mobile/VersionCheck.h"
#include "progress/InvenManager.h"
#include "ui/popup/BackManager.h"
#include "ui/popup/PopExit.h"

namespace app {
namespace {

using framework::Framework;

void startShell() {
    engine::provide<framework::GameFlow>(engine::Owner::sharedOf(GameLogic::getInstance()));
    Framework::data();
    framework::GameSound::init();
    progress::InvenManager::getInstance().init();

    framework::Key::init();
    framework::GameFont::init();
    framework::TimeSync::init();
    // The goals read the inventory and the save, so this follows their loading above.
    engine::provide(std::make_shared<HidenManager>());
}

// The update popup hides whatever opens in the game, and a forced one has no other way out.
void goBack() {
    const auto update = engine::shared<mobile::VersionCheck>().pop();
    if (!update) {
        ui::BackManager::back();
    } else if (const auto question = ui::PopExit::pop()) {
        // With an update popup open, one press asks whether to exit and the next takes the
        // question away.
        question->remove();
    } else {
        ui::PopExit::create(*update);
    }
}

void onKeyDown(engine::Event& event) {
    if (event.as<engine::KeyEvent>().keyCode != engine::KeyEvent::BACK) return;
    if (Framework::scene().is(framework::GameScene::INTRO)) return;
    // From here the key is handled in full: neither the default action nor a later listener acts
    // on it too.
    event.preventDefault();
    event.stopImmediatePropagation();
    goBack();
}

}  // namespace

void startUp() {
    startShell();
    startServices();
    startForecasts();
    engine::appOwner().listen(engine::stage(), engine::KeyEvent::KEY_DOWN, onKeyDown);
}

}  // namespace app
