#include "app/StartUp.h"

#include "app/GameLogic.h"
#include "app/Services.h"
#include "framework/Framework.h"
#include "framework/GameFont.h"
#include "framework/GameSound.h"
#include "framework/Key.h"
#include "framework/TimeSync.h"
#include "progress/InvenManager.h"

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
}

}  // namespace

void startUp() {
    startShell();
    startServices();
}

}  // namespace app
