#include "ui/popup/PopCelebration.h"

#include "framework/GameSound.h"
#include "framework/Localizing.h"
#include "mobile/ShareManagerInGame.h"
#include "ui/popup/PopParticle.h"

namespace ui {

using mobile::ShareManagerInGame;

void PopCelebration::setUp() {
    framework::Framework::sound().applause();
    addChild(engine::make<PopParticle>());
    onClick("btn_ok", [this] {
        accept();
        remove();
    });
    onClick("btn_share", [this] {
        ShareManagerInGame::share(framework::Localizing::get("ShareManagerInGame-msg", itemName()),
                                  ShareManagerInGame::SITE_FB);
    });
}

}  // namespace ui
