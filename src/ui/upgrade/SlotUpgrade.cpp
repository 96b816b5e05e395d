/*
 * Draws one upgrade row from the level, price and gain that UpgradeManager gives for type_, and
 * buys the next level on a tap. init() has to come before the row is used, since it sets type_,
 * which drawing and buying read. A purchase redraws the whole row; a change of gold only refreshes
 * the button.
 */
#include "ui/upgrade/SlotUpgrade.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "engine/display/TextField.h"
#include "framework/Framework.h"
#include "framework/GameSound.h"
#include "framework/Localizing.h"
#include "framework/util/Shock.h"
#include "progress/GoldManager.h"
#include "progress/UpgradeManager.h"
#include "ui/widget/TouchButton.h"

namespace ui {
namespace {

using engine::TextField;
using framework::Framework;
using progress::GoldManager;
using progress::UpgradeManager;

constexpr int kMaxLevel = 10;
constexpr double kBoughtScale = 2;

// They tell the gain and the price of the next level.
constexpr std::array kNextLevelParts{"icon", "tf_value_up", "tf_pay"};

std::string unitOf(std::string_view kind) {
    const bool timed = kind != UpgradeManager::TYPE_POW && kind != UpgradeManager::TYPE_SPD;
    return timed ? framework::Localizing::get("upgrade-sec") : "";
}

/// Of one level, cut to one decimal.
double gainOf(std::string_view kind) {
    // The gain of the first level stands for that of every level. Cutting by way of tenths turns
    // 0.25 into 2.5, then 2, then 0.2.
    const double gain = UpgradeManager::getValue(kind, 1) - UpgradeManager::getValue(kind, 0);
    return std::trunc(gain * 10) / 10;
}

}  // namespace

void SlotUpgrade::setUp() {
    for (const char* part : kNextLevelParts) child(part).touchable = false;
    child<Clip>("bar").gotoAndStop(1);
    onClick("btn", [this] { buy(); });
    listen(GoldManager::getInstance(), GoldManager::CHANGE_GOLD, [this] { refreshButton(); });
}

// slot counts from 0 and clip frames from 1, hence the + 1. A slot outside AR_TYPE makes at()
// throw.
void SlotUpgrade::init(int slot) {
    type_ = UpgradeManager::AR_TYPE.at(static_cast<std::size_t>(slot));
    child<Clip>("img").gotoAndStop(slot + 1);
    draw();
}

int SlotUpgrade::level() const {
    return UpgradeManager::getLevel(type_);
}

bool SlotUpgrade::isMaxed() const {
    return level() >= kMaxLevel;
}

void SlotUpgrade::draw() const {
    child<TextField>("tf_level").setText(fmt::format("Lv.{}", level()));
    child<TextField>("tf_pay").setText(std::to_string(UpgradeManager::getPay(type_, level())));
    child<TextField>("tf_value").setKey(fmt::format("upgrade-{}", type_));
    child<TextField>("tf_value_up").setText(fmt::format(" +{} {}", gainOf(type_), unitOf(type_)));
    child("tf_max").visible = isMaxed();
    for (const char* part : kNextLevelParts) child(part).visible = !isMaxed();

    auto& bar = child<Clip>("bar");
    // Multiplied before the integer division, as level / kMaxLevel would be 0 below the top. With
    // 20 frames, level 7 gives 7 * 20 / 10 = 14.
    bar.gotoAndStop(std::min(level(), kMaxLevel) * bar.totalFrames() / kMaxLevel);
    refreshButton();
}

void SlotUpgrade::refreshButton() const {
    auto& button = child<TouchButton>("btn");
    if (!isMaxed() && GoldManager::getInstance().gold() >= UpgradeManager::getPay(type_, level())) {
        button.play();
        button.able();
    } else {
        button.gotoAndStop(1);
        button.disable();
        button.touchable = true;  // so that a tap still gets its refusal
    }
}

void SlotUpgrade::buy() {
    // The button stays touchable at the top level, so a tap does arrive here; it ends without
    // sound or event.
    if (isMaxed()) return;
    if (!UpgradeManager::upgrade(type_)) {
        Framework::sound().cannot();
        framework::Shock::start(child("img"), &DisplayObject::x, kShakePower);
        dispatchEvent(engine::Event::CANCEL);
        return;
    }
    Framework::sound().cashreg();
    // Reads the level afresh, so it has to come after the upgrade.
    draw();
    tween({kBoughtScale, 1, engine::seconds(1), engine::ease::backInOut},
          [this](double scale) { child("img").setScale(scale); });
    Framework::sound().grow();
    dispatchEvent(engine::Event::COMPLETE);
}

}  // namespace ui
