/*
 * Builds the best-score banner, which takes a tap only once its timeline reaches frame 42.
 * create() leaves it without a parent, so the caller must add it. COMPLETE tells that it is fully
 * shown, and CLOSE, sent before the removal, lets PopGameover play on.
 */
#include "ui/popup/PopNewScore.h"

#include "engine/display/InputEvent.h"
#include "engine/display/TextField.h"
#include "engine/symbol/Library.h"
#include "progress/InvenManager.h"
#include "ui/character/CustomCharacter.h"

namespace ui {
namespace {

using engine::Event;

constexpr int kShownFrame = 42;

}  // namespace

std::shared_ptr<PopNewScore> PopNewScore::create(int score) {
    auto banner = engine::instantiate<PopNewScore>("Res_pop_newScore");
    banner->child<engine::TextField>("tf_score").setText(std::to_string(score));
    return banner;
}

void PopNewScore::setUp() {
    child<CustomCharacter>("pet").copyLook(progress::InvenManager::getInstance().customData);
    script(kShownFrame, [this] {
        dispatchEvent(Event::COMPLETE);
        listenOnce(*this, engine::PointerEvent::CLICK, [this] {
            dispatchEvent(Event::CLOSE);
            removeFromParent();
        });
    });
}

}  // namespace ui
