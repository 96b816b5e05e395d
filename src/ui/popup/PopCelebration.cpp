/*
 * Plays the applause, adds the confetti and wires the buttons: OK calls accept() and closes, while
 * sharing leaves the popup open.
 */
#include "ui/popup/PopCelebration.h"

#include "framework/GameSound.h"
#include "ui/popup/Boast.h"
#include "ui/popup/PopParticle.h"

namespace ui {

void PopCelebration::setUp() {
    framework::Framework::sound().applause();
    addChild(engine::make<PopParticle>());
    onClick("btn_ok", [this] {
        accept();
        remove();
    });
    onClick("btn_share", [this] { boast(itemName()); });
}

}  // namespace ui
