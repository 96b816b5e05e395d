/*
 * Decides when the badges show and what number they carry. Badge::setUp() makes the first update,
 * and later ones follow changes of gold, some of them after a delay. Each update asks the purse,
 * the inventory or the upgrades afresh and keeps no result for the next.
 */
#include "ui/home/Badge.h"

#include <algorithm>
#include <string>

#include "engine/display/TextField.h"
#include "framework/GameData.h"
#include "progress/GoldManager.h"
#include "progress/InvenManager.h"
#include "progress/UpgradeManager.h"
#include "ui/home/Tutorial.h"

namespace ui {
namespace {

using progress::GoldManager;
using progress::InvenManager;

// Gold is taken before the goods are handed over, so a badge looks a moment later.
constexpr double kAfterPurchaseMs = 1;
constexpr double kAfterRevealMs = 3000;

constexpr int kFreePets = 2;
constexpr int kPetsForSale = 17;

// With no pet bought this is 30 * 13 = 390, and each one bought adds 130: 520 after one, 650 after
// two.
constexpr int petThreshold(int bought) {
    return (30 + 10 * bought) * 13;
}

int gold() {
    return GoldManager::getInstance().gold();
}

/// A save that has no tutorial step yet hides nothing.
bool hiddenByTutorial() {
    return framework::Framework::data().memoryLoad().tutori && inTutorial();
}

}  // namespace

void Badge::setUp() {
    child("tf_num").touchable = false;
    update();
}

void Badge::followGold(double delayMs) {
    // Each change starts a timer of its own, and since update() reads the state anew, the last one
    // to fire shows the latest.
    listen(GoldManager::getInstance(), GoldManager::CHANGE_GOLD,
           [this, delayMs] { after(delayMs, [this] { update(); }); });
}

void Badge::showNumber(const std::string& text) const {
    child<engine::TextField>("tf_num").setText(text);
}

void BadgePet::setUp() {
    Badge::setUp();
    followGold(kAfterPurchaseMs);
    // The second look, three seconds after the gold changed, catches a pet that is counted only
    // after the first look.
    followGold(kAfterRevealMs);
}

void BadgePet::update() {
    // The first two pets do not count as bought: three owned mean one bought, and one owned still
    // means none.
    const int bought = std::max(InvenManager::getInstance().getPetCount() - kFreePets, 0);
    visible = bought < kPetsForSale && gold() >= petThreshold(bought);
    showNumber(visible ? "1" : "");
}

void BadgeDrill::setUp() {
    Badge::setUp();
    followGold(kAfterPurchaseMs);
}

void BadgeDrill::update() {
    const bool affordable = std::ranges::any_of(InvenManager::CONFIG, [](const auto& row) {
        return row.type == InvenManager::TYPE_DRILL && row.pay <= gold() &&
               InvenManager::getInstance().getCount(row.index) == 0;
    });
    showNumber(affordable ? "1" : "");
    visible = affordable && !hiddenByTutorial();
}

void BadgeUpgrade::setUp() {
    Badge::setUp();
    listen(GoldManager::getInstance(), GoldManager::CHANGE_GOLD, [this] { update(); });
}

void BadgeUpgrade::update() {
    const int count = progress::UpgradeManager::getUpgradeAbleCount();
    showNumber(std::to_string(count));
    visible = count > 0 && !hiddenByTutorial();
}

}  // namespace ui
