#pragma once

#include "engine/display/Stage.h"
#include "framework/Framework.h"
#include "framework/GameScene.h"

namespace framework {

/// Binds a title screen that waits for the player, instead of leading home by itself.
class GameUI {
public:
    /// A release over the root clip's `btn_start` starts a run.
    static void title() {
        auto& button = Framework::root().child<engine::Sprite>("btn_start");
        button.listen(engine::stage(), engine::PointerEvent::MOUSE_UP, [&button] {
            const auto& input = engine::stage().input();
            if (button.contains(*input.targetAt(input.pointer()))) Framework::scene().goGame();
        });
    }
};

}  // namespace framework
