/*
 * Gives static access to the root clip and the shared game objects, and answers simple questions
 * about the device and the stage. Each call looks its object up afresh, so nothing is cached here.
 */
#include "framework/Framework.h"

#include "device/Device.h"
#include "engine/display/Stage.h"
#include "framework/GameData.h"
#include "framework/GameScene.h"
#include "framework/GameSound.h"
#include "framework/GameUI.h"

namespace framework {
namespace {

struct Hub {
    // This initialiser runs only for a Hub built without a root. setRoot names the root itself, so
    // no extra clip is put on the stage.
    std::shared_ptr<engine::Clip> root = engine::stage().addChild(engine::make<engine::Clip>());
};

bool makerIs(std::string_view word) {
    // A case-sensitive search for part of the text, so the word may stand anywhere in the maker
    // string.
    return device::current().maker.find(word) != std::string::npos;
}

}  // namespace

engine::Clip& Framework::root() {
    return *engine::shared<Hub>().root;
}

void Framework::setRoot(engine::Clip& root) {
    engine::provide(std::make_shared<Hub>(Hub{engine::Owner::sharedOf(root)}));
}

GameData& Framework::data() {
    return engine::shared<GameData>();
}

GameSound& Framework::sound() {
    return GameSound::getInstance();
}

GameScene& Framework::scene() {
    return engine::shared<GameScene>();
}

GameFlow& Framework::logic() {
    // GameFlow is abstract, so a concrete object has to be provided before this is called.
    return engine::shared<GameFlow>();
}

bool Framework::isAndroid() {
    return makerIs("Android");
}

bool Framework::isIOS() {
    return makerIs("iOS");
}

bool Framework::isSystemEnable() {
    return engine::stage().isActive();
}

void Framework::title() {
    GameUI::title();
}

}  // namespace framework
