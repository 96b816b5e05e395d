/*
 * Lays out the pictures of the controls and counters, and keeps the newest set reachable through
 * instance(). Controller moves ui_center through that pointer, while pause changes and jumps
 * arrive as events. Taking the controls away leaves the gold and gem icons in place.
 */
#include "run/ControllerGpu.h"

#include "engine/core/AppState.h"
#include "run/Controller.h"
#include "run/Pictures.h"
#include "run/RunState.h"

namespace run {

namespace {

struct Latest {
    // A strong pointer: the HUD stays alive until a later one replaces it.
    std::shared_ptr<ControllerGpu> hud;
};

constexpr engine::Point kStickAt{155.55, 911.35};

}  // namespace

ControllerGpu* ControllerGpu::instance() {
    return engine::shared<Latest>().hud.get();
}

void ControllerGpu::setUp() {
    using framework::Framework;
    engine::shared<Latest>().hud = sharedOf(*this);
    ui_button = place(centredPicture("ui_button"), "ui_button", {542.9, 908.95});
    ui_bar = place(centredPicture("ui_bar", 2), "ui_bar", kStickAt);
    ui_center = place(centredPicture("ui_center"), "ui_center", kStickAt);
    ui_pause = place(centredPicture("ui_pause"), "ui_pause", {31, 44});
    ui_gold = place(picture("ui_gold"), "ui_gold", {260, 32});
    ui_gem = place(centredPicture("img_gem", 0.5), "ui_gem", {305, 96});
    ui_gem->visible = false;
    // The intro has nothing to pause, even when a popup that held the pause lets go.
    const bool pausable = !Framework::scene().is(framework::GameScene::INTRO);
    ui_pause->visible = ui_gold->visible = pausable;

    // The listener holds a copy of pausable, so the scene at set-up decides for the whole life of
    // this HUD.
    listen(Framework::data().dispatcher, framework::GameData::CHANGE_PAUSE,
           [this, pausable] { ui_pause->visible = pausable && !isPaused(); });
    listen(Controller::dispatcher(), Controller::EVENT_JUMP, [this] {
        // A jump shrinks the button to 0.88 at once and lets it grow back to full size.
        tween({0.88, 1, engine::seconds(0.2), engine::ease::regularOut},
              [this](double scale) { ui_button->setScale(scale); });
    });
}

ControllerGpu::Picture ControllerGpu::place(Picture image, const char* imageName,
                                            engine::Point at) {
    image->name = imageName;
    image->setPosition(at);
    return addChild(std::move(image));
}

void ControllerGpu::visibleOff() {
    for (const auto& control : {ui_button, ui_bar, ui_center, ui_pause}) control->visible = false;
}

void ControllerGpu::remove() {
    endLife();
    // The members keep their pointers, so Controller can go on writing ui_center->x after the
    // pictures are gone.
    for (const auto& control : {ui_button, ui_bar, ui_center, ui_pause}) removeChild(*control);
}

}  // namespace run
