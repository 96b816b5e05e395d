/*
 * Runs the intro level in two steps under one frame listener. init builds the layers, connects
 * camera, pet and map, and starts the pet. Scrolling past kDarkScroll swaps the farm for the
 * factory; from then on, passing kGoalX clears the level and plays the ending clip. Its COMPLETE
 * asks for the game scene, and a change to a scene other than the intro runs leave, which clears
 * the rest.
 */
#include "run/intro/DrillGameIntro.h"

#include "engine/symbol/Library.h"
#include "framework/GpuMain.h"
#include "progress/FirstTime.h"
#include "progress/InvenManager.h"
#include "run/ControllerGpu.h"
#include "run/RunState.h"
#include "run/intro/BlockMapIntroGpu.h"
#include "run/intro/IntroGpu.h"
#include "run/intro/PetDummy.h"
#include "run/intro/ScrollCameraIntro.h"
#include "run/pet/PetGpu.h"

namespace run {

namespace {

using engine::Event;
using framework::Framework;
using framework::GpuMain;

constexpr engine::Point kPetStart{96, 567};
constexpr engine::Point kBackRow{55.5, 750};
constexpr engine::Point kFrontRow{31.5, 780};
constexpr int kChicksInRow = 12;
constexpr double kChickSpacing = 51.5;

constexpr double kDarkScroll = -550;
constexpr double kGoalX = 1800;
constexpr unsigned kDarkFlag = 10;
constexpr unsigned kGoalFlag = 11;

constexpr int kAreaFactoryFrame = 1;
constexpr int kAreaFarmFrame = 2;
constexpr int kTrapFrame = 2;

// Takes each object off its parent and empties the pointer. Null pointers are skipped, so remove
// can run for the ending and again from leave.
template <class... Objects>
void discard(std::shared_ptr<Objects>&... objects) {
    ((objects ? std::exchange(objects, nullptr)->removeFromParent() : void()), ...);
}

}  // namespace

DrillGameIntro::DrillGameIntro()
    : root(Framework::root()), area(sharedOf(root.child<engine::Clip>("area_intro"))) {}

void DrillGameIntro::init() {
    buildWorld();
    auto& inventory = progress::InvenManager::getInstance();
    inventory.init();
    inventory.initDrillAbility();
    listenOnce(root.child("pop"), Event::INIT, [] { sound().bgmHappySlow(); });

    // A temporary is enough, because its constructor gives the map's listener a copy of the
    // camera.
    ScrollCameraIntro{*area, *blockMap, *pet};
    pet->initMap(*blockMap);
    blockMap->init(*pet);
    area->gotoAndStop(kAreaFarmFrame);
    pet->start();
    // The handle is kept so that remove can stop the frames before it empties the pointers they
    // use.
    stepping_ = listen(root, Event::ENTER_FRAME, [this] { onEnterframe(); });
    listen(Framework::scene(), Event::CHANGE, [this] {
        if (!Framework::scene().is(framework::GameScene::INTRO)) leave();
    });
}

void DrillGameIntro::buildWorld() {
    auto& gpu = GpuMain::getInst();
    intro_bg = gpu.addChild(IntroGpu::getBG());
    mc_factory = gpu.addChild(IntroGpu::getFactory());
    mc_factory->visible = false;

    blockMap = gpu.addChild(engine::make<BlockMapIntroGpu>());
    controll = blockMap->spr_ui->addChild(engine::make<ControllerGpu>());
    mc_map = blockMap->spr_back->addChild(IntroGpu::getMap());

    pet = engine::make<PetGpu>();
    pet->init();
    pet->setPosition(kPetStart);
    // The order of adding sets the depth: back row, pet, front row. The pet must already exist, as
    // each chick is given it.
    addCrowdRow(kBackRow);
    blockMap->spr_pet->addChild(pet);
    addCrowdRow(kFrontRow);

    mc_turori = blockMap->spr_back->addChild(IntroGpu::getTutori());
    mc_siren = blockMap->spr_back->addChild(IntroGpu::getSiren());
    mc_siren->visible = false;
}

void DrillGameIntro::addCrowdRow(engine::Point first) {
    const auto row = blockMap->spr_pet->addChild(engine::make<engine::Sprite>());
    for (int i = 0; i < kChicksInRow; ++i) {
        const auto chick = row->addChild(engine::make<PetDummy>());
        // Position comes before init, which takes the chick's resting place from x and y. The last
        // chick of the back row stands at 55.5 + 51.5 * 11 = 622.
        chick->setPosition({first.x + kChickSpacing * i, first.y});
        chick->init(*pet);
        ar_dummy.push_back(chick);
    }
}

void DrillGameIntro::onEnterframe() {
    if (step == kFarm) {
        mc_turori->child("marker").setPosition(pet->position());
        // The map's x falls as the level scrolls to the right, hence the negative limit.
        if (blockMap->x < kDarkScroll) turnDark();
        return;
    }
    // Undoes the map's scroll, so the siren keeps its place on the screen: with the map at -700 it
    // stands at 700.
    mc_siren->x = -blockMap->x;
    if (pet->x > kGoalX) playEnding();
}

// Runs once, since only the farm step calls it and it moves step on to the factory.
void DrillGameIntro::turnDark() {
    progress::logFirstTime(kDarkFlag, "game-intro-3dark");
    sound().bgmHappyStop();
    sound().bgmDark();
    sound().boom();
    step = kFactory;

    discard(intro_bg, mc_turori);
    mc_siren->visible = mc_factory->visible = true;
    area->gotoAndStop(kAreaFactoryFrame);
    mc_map->gotoAndPlay(kTrapFrame);
    blockMap->intro2();
    fx = GpuMain::getInst().addChild(IntroGpu::getFx());

    for (const auto& chick : ar_dummy) chick->removeFromParent();
    ar_dummy.clear();
}

void DrillGameIntro::playEnding() {
    progress::logFirstTime(kGoalFlag, "game-intro-4goal");
    pet->pause();
    ending_ = engine::instantiate("Res_mc_ending");
    // This also cancels the frame listener, so the goal is not reached a second time while the
    // ending plays.
    remove();
    root.child("mc_controll").removeFromParent();
    listenOnce(*ending_, Event::INIT, [] { sound().bgmDarkStop(); });
    listenOnce(*ending_, Event::COMPLETE, [] { Framework::scene().goGame(); });
    root.addChild(ending_);
}

// Clears the level but not ending_, which has to play on after it; leave discards that one.
void DrillGameIntro::remove() {
    stepping_.cancel();
    discard(area, intro_bg, mc_factory, fx, blockMap, mc_map, mc_turori, mc_siren, controll, pet);
    ar_dummy.clear();
}

// After the ending, or whenever something else changes the scene.
void DrillGameIntro::leave() {
    if (step == kFarm) {
        sound().bgmHappyStop();
    } else {
        sound().bgmDarkStop();
    }
    remove();
    discard(ending_);
    endLife();
}

}  // namespace run
