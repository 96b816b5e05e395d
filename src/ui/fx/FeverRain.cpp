#include "ui/fx/FeverRain.h"

#include "engine/core/Random.h"
#include "engine/display/InputEvent.h"
#include "engine/symbol/Library.h"
#include "framework/Framework.h"
#include "framework/GameSound.h"
#include "progress/GoldManager.h"
#include "ui/fx/PayOut.h"
#include "ui/fx/TwBase.h"

namespace ui {
namespace {

using framework::Framework;
using framework::StageData;

constexpr double kDelayMs = 500;
constexpr double kStartY = -80;
constexpr double kEndY = StageData::fullHeight + 100;
constexpr double kGravity = 0.5;
constexpr int kGold = 5;

double eitherWay() {
    return engine::random() < 0.5 ? 1 : -1;
}

}  // namespace

std::shared_ptr<FeverRain> FeverRain::create() {
    auto chick = engine::instantiate<FeverRain>("Res_fever_rain");
    Framework::sound().key();
    engine::appOwner().after(kDelayMs, [chick] { Framework::root().addChild(chick)->drop(); });
    return chick;
}

void FeverRain::drop() {
    listen(*this, engine::PointerEvent::MOUSE_DOWN, [this] { collect(); });
    listen(*this, engine::Event::ENTER_FRAME, [this] { fall(); });
    x = engine::random() * (StageData::stageWidth - width()) + width() / 2;
    y = kStartY;
    scaleX = eitherWay();
    scaleY = eitherWay();
}

void FeverRain::fall() {
    dy += kGravity;
    y += dy;
    if (y > kEndY) removeFromParent();
}

void FeverRain::collect() {
    removeFromParent();
    const auto from = scatter(position());
    TwCoin::create(from.x, from.y)->setScale(TwBase::kLargeScale);
    progress::GoldManager::getInstance().addGold(kGold);
    Framework::sound().chick();
}

}  // namespace ui
