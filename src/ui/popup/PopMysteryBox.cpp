/*
 * Plays the box animation and hands over its item. create() records the item as a debt, and the
 * reveal frame settles it and opens the greeting for the new pet. The box waits on its last frame
 * and goes when the greeting is removed.
 */
#include "ui/popup/PopMysteryBox.h"

#include "engine/core/AppState.h"
#include "framework/Framework.h"
#include "framework/GameSound.h"
#include "progress/CoolDown.h"
#include "progress/InvenManager.h"
#include "ui/popup/PopNewCharacter.h"

namespace ui {
namespace {

using framework::Framework;

constexpr double kCoolDownMs = 12 * 60 * 60 * 1000;
constexpr double kSoundDelayMs = 400;
constexpr int kRevealFrame = 83;
constexpr int kLastFrame = 103;

struct BoxCoolDown : progress::CoolDown {
    BoxCoolDown() : CoolDown(&framework::SaveObject::time_box) {}
};

}  // namespace

std::shared_ptr<PopMysteryBox> PopMysteryBox::create(int index) {
    auto pop = showPopup<PopMysteryBox>("Res_pop_mysteryBox");
    pop->index = index;
    // Captures the index by value and not the popup, so settling the debt does not need the popup
    // to be alive.
    pop->item_ = progress::Debt([index] { progress::InvenManager::getInstance().getItem(index); });
    return pop;
}

double PopMysteryBox::getNeedTime() {
    return engine::shared<BoxCoolDown>().left(kCoolDownMs);
}

void PopMysteryBox::restartCoolDown() {
    engine::shared<BoxCoolDown>().restart();
}

void PopMysteryBox::setUp() {
    after(kSoundDelayMs, [] { Framework::sound().box(); });
    script(kRevealFrame, [this] { update(); });
    script(kLastFrame, [this] { stop(); });
}

void PopMysteryBox::update() {
    item_.settle();
    const auto greeting = PopNewCharacter::create();
    greeting->init(index);
    // Skips the greeting's own entrance, as the box has already played one.
    greeting->gotoAndStop("complete");
    listenOnce(*greeting, engine::Event::REMOVED_FROM_STAGE, [this] { removeFromParent(); });
}

}  // namespace ui
