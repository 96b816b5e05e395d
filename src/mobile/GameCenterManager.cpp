/*
 * Passes leaderboard, score and achievement calls to the device's game service. Each goes through
 * connect() first, so init() isn't required beforehand; it merely signs the player in early.
 * Without a service, the calls do nothing.
 */
#include "mobile/GameCenterManager.h"

#include "device/Device.h"
#include "device/GameService.h"
#include "framework/Framework.h"

namespace mobile {
namespace {

using framework::Framework;

struct Connection {
    bool isInit = false;
};

/// Null when the device has none.
device::GameService* connect() {
    device::GameService* service = device::current().gameService.get();
    if (!service) return nullptr;
    // The shared flag makes create() run once, and before the first sign-in.
    if (!std::exchange(engine::shared<Connection>().isInit, true)) service->create();

    // Off Android, signing in is asked for on each call, without a look at whether it is needed;
    // Android is asked only while the player isn't signed in.
    if (!Framework::isAndroid()) {
        service->signIn();
        service->showAchievementBanners();
    } else if (!service->isSignedIn()) {
        service->signIn();
    }
    return service;
}

}  // namespace

void GameCenterManager::init() {
    connect();
}

void GameCenterManager::showLeaderboard(const std::string& id) {
    if (auto* service = connect()) service->showLeaderboard(id);
}

void GameCenterManager::submitScore(const std::string& id, double score) {
    if (auto* service = connect()) service->submitScore(id, score);
}

void GameCenterManager::showAchievements() {
    if (auto* service = connect()) service->showAchievements();
}

void GameCenterManager::reportAchievement(const std::string& id, double amount) {
    auto* service = connect();
    if (!service) return;
    if (!Framework::isAndroid()) {
        service->reportAchievement(id, amount);
    } else if (amount != 0) {
        service->incrementAchievement(id, amount);
    } else {
        service->unlockAchievement(id);
    }
}

}  // namespace mobile
