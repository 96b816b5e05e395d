/*
 * Turns a pet's catalogue index into the achievement id that the platform's game service knows,
 * and reports it as earned through GameCenterManager. Android's ids are looked up in the settings
 * by a short name; elsewhere the name gets a fixed prefix.
 */
#include "mobile/GameCenterID.h"

#include <array>

#include "framework/Framework.h"
#include "framework/Settings.h"
#include "mobile/GameCenterManager.h"

namespace mobile {
namespace {

// From the first hidden pet on. 350 does come before 300, as the pets' goals do.
constexpr std::array kAchievements{"score100",   "surprise", "score150", "score200", "score250",
                                   "score350",   "score300", "stage5",   "stage6",   "stage7",
                                   "stage8",     "stage9",   "stage10",  "season1",  "score400",
                                   "die_streak", "die100",   "die_fire", "height",   "score450",
                                   "saturday",   "balls",    "blocks",   "daily"};
// Indices 2 to 25 make 24 names. A pet added to the range without a name stops the build instead
// of reading past the array.
static_assert(kAchievements.size() == GameCenterID::kLastPet - GameCenterID::kFirstPet + 1);

constexpr double kFullPercent = 100;

}  // namespace

std::string GameCenterID::LEADERBOARD_AND_BESTSCORE() {
    return framework::settings().android_leaderboard;
}

std::optional<std::string> GameCenterID::achievementOf(int index) {
    if (index < kFirstPet || index > kLastPet) return std::nullopt;
    // Index 2 gives "score100" and index 7 gives "score350". The order of the array is therefore
    // part of the meaning: moving a name awards it for another pet.
    const std::string name = kAchievements[static_cast<std::size_t>(index - kFirstPet)];
    if (!framework::Framework::isAndroid()) return "dugmore.achieve." + name;

    const auto& ids = framework::settings().android_achievements;
    // A name without an id in the settings gives nothing, so update() reports nothing for it.
    const auto found = ids.find(name);
    return found == ids.end() ? std::nullopt : std::optional(found->second);
}

void GameCenterID::update(int index) {
    if (const auto id = achievementOf(index)) {
        // 0 makes Android unlock the achievement outright; elsewhere the amount is a percentage,
        // so 100 completes it.
        GameCenterManager::reportAchievement(*id,
                                             framework::Framework::isAndroid() ? 0 : kFullPercent);
    }
}

}  // namespace mobile
