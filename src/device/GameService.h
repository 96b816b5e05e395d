#pragma once

#include <string>

namespace device {

/// The phone's leaderboards and achievements.
class GameService {
public:
    virtual ~GameService() = default;

    virtual void create() = 0;
    virtual bool isSignedIn() const = 0;
    virtual void signIn() = 0;
    virtual void showAchievementBanners() = 0;

    /// An empty id means all the leaderboards.
    virtual void showLeaderboard(const std::string& id) = 0;
    virtual void submitScore(const std::string& id, double score) = 0;

    virtual void showAchievements() = 0;
    // Android counts steps or unlocks at once; iOS is told a percentage.
    virtual void unlockAchievement(const std::string& id) = 0;
    virtual void incrementAchievement(const std::string& id, double steps) = 0;
    virtual void reportAchievement(const std::string& id, double percent) = 0;
};

}  // namespace device
