/*
 * Shows one shared banner clip, created on first use and reused for later runs. Each showing
 * resets the counter and alpha, and onEnterFrame() then keeps it opaque, fades it, sends COMPLETE
 * and takes it off.
 */
#include "ui/popup/PopTitle.h"

#include <algorithm>

#include "engine/core/AppState.h"
#include "engine/symbol/Library.h"
#include "framework/Framework.h"
#include "framework/Localizing.h"

namespace ui {
namespace {

using engine::Event;
using framework::Localizing;

constexpr int kCommonFrame = 2;
constexpr int kKoreanFrame = 3;
constexpr unsigned kOpaqueFrames = 60;
constexpr unsigned kFadeFrames = 30;

struct Single {
    std::shared_ptr<PopTitle> instance;
};

}  // namespace

std::shared_ptr<PopTitle> PopTitle::create(std::function<void()> func) {
    auto& instance = engine::shared<Single>().instance;
    if (!instance) instance = engine::instantiate<PopTitle>("Res_PopTitle");
    instance->removeFromParent();  // drops the listeners of a showing that was cut short
    instance->init();
    framework::Framework::root().addChild(instance);
    instance->listenOnce(*instance, Event::COMPLETE, std::move(func));
    return instance;
}

void PopTitle::setUp() {
    script(1, [this] {
        gotoAndStop(Localizing::getMode() == Localizing::KO ? kKoreanFrame : kCommonFrame);
    });
}

void PopTitle::init() {
    alpha = 1;
    count = 0;
    child<Clip>("banner").gotoAndPlay(1);
    listen(*this, Event::ENTER_FRAME, [this] { onEnterFrame(); });
}

void PopTitle::onEnterFrame() {
    if (++count <= kOpaqueFrames) return;
    // The early return above keeps the unsigned difference from wrapping. At count 75 alpha is 1 -
    // 15 / 30 = 0.5; it reaches 0 at 90, and frame 91 sends COMPLETE.
    alpha = std::max(1 - static_cast<double>(count - kOpaqueFrames) / kFadeFrames, 0.0);
    if (count <= kOpaqueFrames + kFadeFrames) return;
    // Sent before the removal, which drops the listener that calls func.
    dispatchEvent(Event::COMPLETE);
    removeFromParent();
}

}  // namespace ui
