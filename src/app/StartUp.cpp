#include "app/StartUp.h"

#include "app/GameLogic.h"
#include "framework/Framework.h"
#include "framework/GameFont.h"
#include "framework/GameSound.h"
#include "framework/Key.h"
#include "framework/TimeSync.h"
#include "mobile/ADMobUtil.h"
#include "mobile/FlurryManager.h"
#include "mobile/GameCenterManager.h"
#include "mobile/LocalNotificationManager.h"
#include "mobile/SystemKeepAwake.h"
#include "mobile/SystemSilentSwitch.h"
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

void startServices() {
    mobile::SystemKeepAwake::init();
    mobile::SystemSilentSwitch::init();
    mobile::ADMobUtil::getInstance().init();
    mobile::FlurryManager::init();
    mobile::LocalNotificationManager::init();
    mobile::GameCenterManager::init();
}

}  // namespace

void startUp() {
    startShell();
    startServices();
}

}  // namespace app
