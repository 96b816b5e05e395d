/*
 * Runs the home screen: four screens side by side, the buttons that pick one, the hints for new
 * players, the background and the music. A click on a button goes to show(), which marks the
 * button, slides all the screens and enables only the carousel in view. A SELECT from the drill or
 * pet screen acts as a click on the main button. The constructor starts everything, and leave()
 * ends it when the shop button goes off the stage.
 */
#include "ui/home/Home.h"

#include "engine/display/InputEvent.h"
#include "engine/symbol/Library.h"
#include "framework/GameData.h"
#include "framework/GameSound.h"
#include "framework/GpuMain.h"
#include "framework/StageData.h"
#include "progress/FirstTime.h"
#include "progress/InvenManager.h"
#include "run/BackgroundGpu.h"
#include "ui/home/MainButton.h"
#include "ui/home/PlayQuestion.h"
#include "ui/home/SceneCustom.h"
#include "ui/home/SceneDrill.h"
#include "ui/home/Tutorial.h"
#include "ui/popup/Popup.h"

namespace ui {
namespace {

using engine::DisplayObject;
using engine::Event;
using engine::PointerEvent;
using framework::Framework;

// From left to right.
constexpr std::array kScreens{"scene_shop", "scene_drill", "scene_main", "scene_custom"};
constexpr std::array kButtons{"btn_shop", "btn_drill", "btn_main", "btn_custom"};
constexpr double kSlideSeconds = 0.3;

constexpr double kStartHintDelayMs = 1000;

constexpr int kFirstPaidDrill = 27;
constexpr double kCarouselLockDelayMs = 100;
constexpr double kHandX = 70;
constexpr double kHandScale = 0.5;

}  // namespace

Home::Home(engine::Clip& rootClip)
    : root(rootClip),
      scene_drill(root.child<SceneDrill>(kScreens[kDrills])),
      scene_custom(root.child<SceneCustom>(kScreens[kPets])),
      btn_start(root.child<engine::Sprite>(kScreens[kMain]).child("btn_start")) {
    for (const Tab tab : {kShop, kDrills, kMain, kPets}) {
        screens_[tab] = &root.child(kScreens[tab]);
        buttons_[tab] = &root.child<MainButton>(kButtons[tab]);
        listen(*buttons_[tab], PointerEvent::CLICK, [this, tab] { show(tab); });
    }
    highlight(kMain);
    for (const Tab picker : {kDrills, kPets}) {
        listen(*screens_[picker], Event::SELECT, [this] { buttons_[kMain]->click(); });
    }
    listen(*buttons_[kShop], Event::REMOVED_FROM_STAGE, [this] { leave(); });
    root.child("icon_exp").touchable = false;

    guideNewPlayer();
    pointAtFirstDrill();
    askPlayQuestion();

    res = framework::GpuMain::getInst().addChild(engine::make<run::BackgroundGpu>());
    Framework::sound().bgmHappy();
}

void Home::highlight(Tab shown) {
    for (MainButton* button : buttons_) button->enable(button == buttons_[shown]);
}

void Home::show(Tab shown) {
    highlight(shown);
    if (shown == kDrills) scene_drill.drillScroll().autoScroll();
    if (shown == kPets) scene_custom.customScroll().autoScroll();

    // A slide still under way must stop first, or two tweens would pull at the same x. The new one
    // starts from wherever each screen is.
    tm.remove();
    // This is the goal of the leftmost screen. For kDrills, which is 1, the four go to -1, 0, 1
    // and 2 stage widths.
    double target = -framework::StageData::stageWidth * static_cast<double>(shown);
    for (DisplayObject* screen : screens_) {
        tm.push(
            tween(*screen, &DisplayObject::x,
                  {screen->x, target, engine::seconds(kSlideSeconds), engine::ease::regularOut}));
        target += framework::StageData::stageWidth;
    }
    // A carousel listens to the whole stage, so one left enabled out of view would still scroll
    // with the finger.
    scene_custom.customScroll().enable = shown == kPets;
    scene_drill.drillScroll().enable = shown == kDrills;
}

void Home::guideNewPlayer() {
    auto& tutori = Framework::data().memoryLoad().tutori;
    // tutori is a reference into the loaded save, so a missing or zero step becomes 1 there, and
    // the badges then find a step when they test for one.
    if (tutori.value_or(0) == 0) tutori = 1;
    if (!inTutorial()) return;

    if (Framework::data().isEnable(progress::kGiftPetFlag)) {
        btn_start.touchable = false;
        after(kStartHintDelayMs, [this] { showStartHint(); });
    }
    for (MainButton* button : buttons_) button->lock();
}

void Home::showStartHint() {
    // This comes before the check that may return: guideNewPlayer() has turned the button off, and
    // without this line it would stay off.
    btn_start.touchable = true;
    if (Popup::getLength() > 0) return;  // its button would start a run from over the dialog
    startHint_ = root.addChild(engine::instantiate("Res_tutori_start"));
    listenOnce(*startHint_, Event::COMPLETE, [this] { startHint_->removeFromParent(); });
    // The hint's own button passes the click on, so a run starts the same way as from btn_start.
    listenOnce(startHint_->child("btn"), PointerEvent::CLICK, [this] {
        startHint_->removeFromParent();
        btn_start.click();
    });
}

void Home::pointAtFirstDrill() {
    auto* btn_buy = scene_drill.find<engine::Sprite>("btn_buy");
    // The hand comes back with each new home screen until this drill is owned.
    if (!btn_buy || progress::InvenManager::getInstance().getCount(kFirstPaidDrill) > 0) return;

    after(kCarouselLockDelayMs, [this] { scene_drill.drillScroll().enable = false; });
    const auto hand = btn_buy->addChild(engine::instantiate("Res_mc_tutori_ball"));
    hand->x = kHandX;
    hand->setScale(kHandScale);
    listenOnce(*btn_buy, PointerEvent::CLICK, [this, hand] {
        scene_drill.drillScroll().enable = true;
        hand->removeFromParent();
    });
}

void Home::leave() {
    endLife();
    if (startHint_) startHint_->removeFromParent();
    // The background was added to GpuMain, not to the root, so it has to be removed separately.
    res->removeFromParent();
    Framework::sound().bgmHappyStop();
}

}  // namespace ui
