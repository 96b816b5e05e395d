#include "ui/popup/PopResume.h"

#include "engine/core/AppState.h"
#include "ui/popup/Popup.h"

namespace ui {
namespace {

constexpr int kCompleteFrame = 181;

struct Latest {
    std::weak_ptr<PopResume> instance;
};

}  // namespace

std::shared_ptr<PopResume> PopResume::create() {
    return showPopup<PopResume>("Res_pop_resume");
}

void PopResume::clear() {
    if (const auto countdown = engine::shared<Latest>().instance.lock()) {
        countdown->stop();
        countdown->removeFromParent();
    }
}

void PopResume::setUp() {
    engine::shared<Latest>().instance = weakOf(*this);
    pause_.take();
    script(kCompleteFrame, [this] { complete(); });
    listen(*this, engine::Event::REMOVED_FROM_STAGE, [this] { pause_.release(); });
}

void PopResume::complete() {
    stop();
    pause_.release();
    dispatchEvent(engine::Event::COMPLETE);
    removeFromParent();
}

}  // namespace ui
