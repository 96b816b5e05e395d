#include "ui/offer/AD2xTimer.h"

#include "engine/display/TextField.h"
#include "framework/util/StringUtil.h"
#include "mobile/AD2xManager.h"

namespace ui {
namespace {

using framework::StringUtil;
using mobile::AD2xManager;

constexpr int kSecondMs = 1000;

}  // namespace

void AD2xTimer::setUp() {
    every(kSecondMs, [this] { update(); });
    listen(AD2xManager::dispatcher(), AD2xManager::EVENT_CHANGE, [this] { update(); });
    update();
}

void AD2xTimer::update() {
    const int msLeft = AD2xManager::getRemainingTime();
    visible = msLeft > 0;
    auto* field = find<engine::TextField>("tf_time");
    if (!visible || !field) return;
    const auto seconds = static_cast<unsigned>(msLeft / kSecondMs);
    field->setText(StringUtil::regTime(seconds / 60) + ":" + StringUtil::regTime(seconds % 60));
}

}  // namespace ui
