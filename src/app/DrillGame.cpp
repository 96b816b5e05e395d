/*
 * Builds the objects of a run, wires their events to handlers and takes everything down again.
 * init() sets up the world behind the title, whose callback leads to initGame(); that connects the
 * objects and hands over to the tutorial, which calls start() to set play going. A game over leads
 * either to an offer to continue or to the final popup, and the end of that popup calls remove().
 * Listeners have two owners: playing_ holds those that stop when the game-over popup takes over,
 * while the game itself holds those that must last until the teardown.
 */
#include "app/DrillGame.h"

#include <array>

#include "app/HidenManager.h"
#include "app/RunTutorial.h"
#include "engine/display/Stage.h"
#include "engine/display/TextField.h"
#include "framework/GpuMain.h"
#include "mobile/LocalNotificationManager.h"
#include "progress/InvenManager.h"
#include "run/BackgroundGpu.h"
#include "run/ControllerGpu.h"
#include "run/LevelManager.h"
#include "run/MapManager.h"
#include "run/Meteor.h"
#include "run/RunState.h"
#include "run/ScrollCamera.h"
#include "run/block/BlockMapGpu.h"
#include "run/item/Double.h"
#include "run/item/Giant.h"
#include "run/item/Magnet.h"
#include "run/item/Powerup.h"
#include "run/pet/PetGpu.h"
#include "ui/popup/PopContinue.h"
#include "ui/popup/PopGameover.h"
#include "ui/popup/PopPause.h"
#include "ui/popup/PopTitle.h"

namespace app {

namespace {

using engine::Event;
using framework::Framework;
using namespace run;

constexpr engine::Point kPetStart{320, 615};
constexpr double kContinueDelayMs = 1500;

std::array<TimedMode*, 4> timedModes() {
    return {&Magnet::mode(), &Powerup::mode(), &Giant::mode(), &Double::mode()};
}

engine::TextField& hudText(std::string_view name) {
    return Framework::root().child<engine::TextField>(name);
}

}  // namespace

void DrillGame::init() {
    buildWorld();
    progress::InvenManager::getInstance().initDrillAbility();
    for (TimedMode* mode : timedModes()) mode->init();
    Framework::data().gameInit();
    LevelManager::init();
    LevelManager::update();
    ScrollCamera{*blockMap, *pet};
    onChange();
    // The title gets only a weak reference, so it does not keep the game alive, and a callback
    // that comes after the game has been released does nothing.
    ui::PopTitle::create([weak = weakOf(*this)] {
        if (const auto self = weak.lock()) self->initGame();
    });
    if (tutorialStep() > 0) Powerup::modeOn(*pet);

    // A run cannot outlive its scene, whatever ends that.
    listen(Framework::scene(), Event::CHANGE, [this] {
        if (inGame()) return;
        sound().bgmStop();
        remove();
    });
}

void DrillGame::buildWorld() {
    auto& gpu = framework::GpuMain::getInst();
    background = gpu.addChild(engine::make<BackgroundGpu>());
    blockMap = gpu.addChild(engine::make<BlockMapGpu>());
    controll = blockMap->spr_ui->addChild(engine::make<ControllerGpu>());
    mapManager = std::make_shared<MapManager>();

    pet = engine::make<PetGpu>();
    pet->init();
    pet->dieAction = HidenManager::dieAction;
    pet->setPosition(kPetStart);
    blockMap->spr_pet->addChild(pet);
    // The drill is set once, here. The body goes through dressPet(), because the tutorial's gift
    // can change it after the world has been built.
    pet->customData.setDrill(progress::InvenManager::getInstance().customData.drill());
    dressPet();
}

void DrillGame::dressPet() {
    pet->customData.setBody(progress::InvenManager::getInstance().customData.body());
    pet->updateCustom();
}

void DrillGame::initGame() {
    initEvent();
    pet->initMap(*blockMap);
    blockMap->init(*pet);
    mapManager->init(*pet, *blockMap);
    pet->start();
    // Without a lesson the callback runs inside this call, so start() is done before the music
    // begins. With one, the music already plays during the lesson.
    RunTutorial::play(*this, [this] { start(); });
    sound().bgm();
    sound().start();
}

void DrillGame::initEvent() {
    playing_.listen(Framework::data().dispatcher, Event::CHANGE, [this] { onChange(); });
    playing_.listen(*controll->ui_pause, engine::PointerEvent::MOUSE_DOWN, [] { onTouch(); });
    playing_.listen(*pet, PlayerEvent::DAMAGE, [this] { onDamage(); });
    playing_.listen(*pet, PlayerEvent::GAMEOVER, [this] { onGameOver(); });
    playing_.listen(Giant::dispatcher(), Event::INIT, [this] { onGiantOn(); });
    playing_.listen(Giant::dispatcher(), Event::COMPLETE, [this] { onGiantOff(); });
    playing_.listen(engine::stage(), Event::DEACTIVATE, [] { onDeactivate(); });
}

void DrillGame::onTouch() {
    ui::PopPause::create();
}

void DrillGame::onDeactivate() {
    ui::PopPause::create();
}

void DrillGame::onGiantOn() {
    background->fxOn();
}

void DrillGame::onGiantOff() {
    background->fxOff();
}

void DrillGame::start() {
    blockMap->start();
    mapManager->start();
    LevelManager::createStartItem();
    const auto drop = [](int type) { LevelManager::createItem(type); };
    progress::StartBall::func(*this, drop);
    progress::StartDouble::func(*this, drop);
    progress::StartGiant::func(*this, drop);
    progress::StartMagnet::func(*this, drop);
}

void DrillGame::onChange() {
    auto& data = Framework::data();
    // The best score follows the run as it is beaten: with a saved best of 120 and 135 gold
    // collected, both fields read 135. This changes the display only, not the save.
    hudText("tf_best").setText(
        std::to_string(std::max(data.memoryLoad().coin_best, data.get_gold())));
    hudText("tf_gold").setText(std::to_string(data.get_gold()));
    engine::TextField& gems = hudText("tf_gem");
    gems.setText(std::to_string(data.get_gem()));
    gems.visible = controll->ui_gem->visible = data.get_gem() != 0;
}

void DrillGame::onDamage() {
    // Full health gives frame 1, and each lost point moves one frame on: if MAX_HP were 3, an hp
    // of 1 would give frame 3.
    Framework::root().child<engine::Clip>("hp").gotoAndStop(PetGpu::MAX_HP - pet->hp + 1);
}

void DrillGame::onGameOver() {
    controll->ui_pause->visible = false;
    blockMap->pause();
    mapManager->pause();
    sound().bgmStop();
    // exchange() returns the old flag and sets it in one step, so a game over that finds it unset
    // offers to continue, and the next one goes straight to the game-over popup while the flag
    // stays set.
    if (std::exchange(Framework::data().isRecive, true)) {
        createPopGameOver();
    } else {
        after(kContinueDelayMs, [this] { offerContinue(); });
    }
    mobile::LocalNotificationManager::vibrate();
}

void DrillGame::offerContinue() {
    const auto offer = ui::PopContinue::create();
    listenOnce(*offer, Event::CONNECT, [this] {
        pet->revive();
        blockMap->start();
        mapManager->start();
        sound().bgm();
    });
    listenOnce(*offer, Event::COMPLETE, [this] { createPopGameOver(); });
}

void DrillGame::createPopGameOver() {
    removeEvent();
    mapManager->remove();
    background->visible = false;
    Framework::root().child("mc_controll").visible = false;
    controll->visibleOff();
    controll->remove();
    // The game owns this listener. If a scene change calls remove() while the popup is open,
    // endLife() drops it, and the teardown does not run a second time from here.
    listenOnce(*ui::PopGameover::create(), Event::COMPLETE, [this] { remove(); });
}

void DrillGame::remove() {
    for (TimedMode* mode : timedModes()) mode->remove();
    Item::removeAll();
    Meteor::removeAll();
    LevelManager::remove();
    background->removeFromParent();
    blockMap->removeFromParent();
    removeEvent();
    // The listeners and timers end before the pointers are cleared, since their handlers use pet,
    // blockMap and the others without a null check.
    endLife();
    background.reset();
    mapManager.reset();
    controll.reset();
    pet.reset();
    blockMap.reset();
    // This must stay last: GameLogic answers COMPLETE by releasing its pointer to this object, so
    // no member may be used afterwards.
    dispatchEvent(Event::COMPLETE);
}

}  // namespace app
