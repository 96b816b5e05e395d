#pragma once

#include <string>

namespace mobile {

/// The phone's leaderboard and achievements. Every call signs the player in if need be.
class GameCenterManager {
public:
    static void init();
    static void showLeaderboard(const std::string& id = {});
    static void submitScore(const std::string& id = {}, double score = 0);
    static void showAchievements();
    /// `amount` is a number of steps on Android, where 0 unlocks, and a percentage on iOS.
    static void reportAchievement(const std::string& id = {}, double amount = 0);
};

}  // namespace mobile
