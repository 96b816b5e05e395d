/*
 * Drives the app by frame scripts: setUp() attaches them, and moving the playhead runs them. The
 * title goes from the stage to services, run art and texts, and each step moves on only when its
 * pause or load is over; then it plays to its last frame, where GameLogic takes over. In the other
 * scenes, the first frame stops and builds the screen.
 */
#include "app/AppRoot.h"

#include "app/GameLogic.h"
#include "app/StartUp.h"
#include "app/mc_logo_1.h"
#include "device/Device.h"
#include "engine/display/Stage.h"
#include "framework/Framework.h"
#include "framework/GameATF.h"
#include "framework/GameScene.h"
#include "framework/GpuMain.h"
#include "framework/Localizing.h"
#include "framework/LocalizingSprite.h"
#include "framework/StageData.h"
#include "mobile/FlurryManager.h"
#include "mobile/RateManager.h"
#include "run/intro/DrillGameIntro.h"
#include "run/intro/IntroGpu.h"
#include "run/pet/PetGpu.h"
#include "ui/home/Home.h"

namespace app {
namespace {

using engine::Event;
using framework::GameScene;
using framework::StageData;

// Counted from 1, so services, art and texts are frames 2, 3 and 4, and the title plays on from
// there to 21.
enum TitleFrame { kStageFrame = 1, kServicesFrame, kArtFrame, kTextsFrame, kLastTitleFrame = 21 };
constexpr double kServicesPauseMs = 500;
constexpr double kHomeDelayMs = 1;

std::string deviceLanguage() {
    std::string code = device::current().language;
    // The cast keeps a negative char away from std::tolower, whose behaviour is then undefined.
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

}  // namespace

void AppRoot::setUp() {
    framework::Framework::setRoot(*this);
    scriptTitle();
    scriptScenes();
}

void AppRoot::update() {
    scaleX = StageData::scaleX();
    scaleY = StageData::scaleY();
    // The logo is looked up anew on each call, as it may not be there.
    if (auto* logo = find<mc_logo_1>("mc_img")) logo->_onEnterFrame();
}

void AppRoot::scriptTitle() {
    script(kStageFrame, [this] {
        // Holds the playhead on frame 1 until the root is on the stage.
        stop();
        update();
        listen(engine::stage(), Event::RESIZE, [this] { update(); });
        framework::GpuMain::init();
        listenOnce(*this, Event::ADDED_TO_STAGE, [this] { gotoAndStop(kServicesFrame); });
    });
    script(kServicesFrame, [this] {
        startUp();
        after(kServicesPauseMs, [this] { gotoAndStop(kArtFrame); });
    });
    script(kArtFrame, [this] { loadRunArt(); });
    script(kTextsFrame, [this] { loadTexts(); });
    // Reached by play() once the texts are in, so the game's logic starts with art and texts
    // loaded.
    script(kLastTitleFrame, [this] {
        stop();
        GameLogic::getInstance().init();
    });
}

void AppRoot::loadRunArt() {
    // Listens before loading starts, so that a COMPLETE sent straight away is not lost. The
    // in-game textures follow only after the bundle, and the title moves on when their progress
    // reaches exactly 1.
    listenOnce(run::PetGpu::dispatcher(), Event::COMPLETE, [this] {
        framework::GameATF::initInGame([this](double progress) {
            if (progress == 1) gotoAndStop(kTextsFrame);
        });
    });
    run::PetGpu::loadBundle();
}

void AppRoot::loadTexts() {
    using framework::Localizing;
    // Listens first here too. The playhead stands still on this frame until play() lets it go.
    listenOnce(Localizing::dispatcher(), Event::COMPLETE, [this] {
        mobile::FlurryManager::logEvent("localizing", {{"local", deviceLanguage()}});
        mobile::RateManager::getInstance().init();
        play();
    });
    Localizing::init();
    framework::LocalizingSprite::init();
}

void AppRoot::loadIntro() {
    // Used by both ways below: at once when the bundle is held, or on COMPLETE.
    const auto build = [this] {
        intro_ = std::make_shared<run::DrillGameIntro>();
        intro_->init();
    };
    // A bundle that is held already sends no COMPLETE.
    if (run::IntroGpu::isLoaded()) return build();
    listenOnce(run::IntroGpu::dispatcher(), Event::COMPLETE, build);
    run::IntroGpu::init();
}

void AppRoot::scriptScenes() {
    const int intro = frameOf(GameScene::INTRO);
    script(intro, [this] {
        stop();
        loadIntro();
    });
    // Going to this frame leads back to the scene's first one and runs its script again, which
    // builds the scene afresh. Home and game have such a frame too.
    script(intro + 1, [this, intro] { gotoAndStop(intro); });

    const int home = frameOf(GameScene::HOME);
    script(home, [this] {
        stop();
        // The wait belongs to the screen, which may be gone again before it is over.
        child("scene_main").after(kHomeDelayMs, [this] {
            // Replaces the Home of an earlier visit; home_ keeps the new one alive.
            home_ = std::make_shared<ui::Home>(*this);
        });
    });
    script(home + 1, [this, home] { gotoAndStop(home); });
    // Unlike the frame before, this one lets the playhead run on out of the stop.
    script(home + 2, [this] { play(); });

    const int game = frameOf(GameScene::GAME);
    script(game, [this] {
        stop();
        GameLogic::getInstance().game();
    });
    script(game + 1, [this, game] { gotoAndStop(game); });
}

}  // namespace app
