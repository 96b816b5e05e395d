#include "framework/GameScene.h"

#include "framework/Framework.h"

namespace framework {

void GameScene::go(std::string_view name, int frame) {
    scene_ = name;
    engine::Clip& root = Framework::root();
    const int target = root.frameOf(name) + frame - 1;
    // Re-entering a frame runs no script, so playing on would run into the next frame's.
    if (target != root.currentFrame()) root.gotoAndPlay(target);
    dispatchEvent(engine::Event::CHANGE);
}

}  // namespace framework
