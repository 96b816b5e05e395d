/*
 * Hides the game service's buttons during the tutorial. On a click it first records in the save
 * that the service has been asked for, then calls the subclass's open(), which shows the
 * achievements or the ranking.
 */
#include "ui/offer/GameCenterButton.h"

#include <utility>

#include "engine/display/InputEvent.h"
#include "framework/GameData.h"
#include "mobile/FlurryManager.h"
#include "mobile/GameCenterID.h"
#include "mobile/GameCenterManager.h"
#include "ui/home/Tutorial.h"

namespace ui {

using framework::Framework;
using mobile::GameCenterManager;

void GameCenterButton::setUp() {
    TouchButton::setUp();
    visible = !inTutorial();
    listen(*this, engine::PointerEvent::CLICK, [this] {
        auto& data = Framework::data();
        // Writes the save on the first press only; later presses find the flag already set.
        if (!std::exchange(data.memoryLoad().readyGameCenter, true)) data.memorySave();
        open();
    });
}

void AchievementButton::open() {
    GameCenterManager::showAchievements();
    mobile::FlurryManager::action("game-achievement");
}

void RankingButton::setUp() {
    GameCenterButton::setUp();
    gotoAndStop(Framework::isAndroid() ? 1 : 2);
}

void RankingButton::open() {
    // Only the other platform names the board to open.
    if (Framework::isAndroid()) {
        GameCenterManager::showLeaderboard();
    } else {
        GameCenterManager::showLeaderboard(mobile::GameCenterID::LEADERBOARD_IOS_BESTSCORE());
    }
    mobile::FlurryManager::action("game-ranking");
}

}  // namespace ui
