#pragma once

#include <functional>
#include <vector>

#include "device/GameService.h"
#include "device/standin/Sheet.h"

namespace device {

/// What a game service's console would hold about an achievement.
struct Achievement {
    std::string id;
    std::string nameKey;  ///< in the texts file, as is the goal's
    std::string goalKey;
    int pet = 1;  ///< the number of the pet that is its emblem
};

/// One board of this device's best scores, and the achievements, kept in a store.
class GameServiceStandIn : public GameService {
public:
    /// Asked when needed, since the ids come from the game's settings.
    using Catalogue = std::function<std::vector<Achievement>()>;
    struct Score {
        double points;
        double date;
    };

    GameServiceStandIn(bool android, Catalogue catalogue)
        : mode_(Sheet::screenMode(android)), catalogue_(std::move(catalogue)), banners_(android) {}

    void create() override;
    bool isSignedIn() const override { return signedIn_; }
    void signIn() override;
    void showAchievementBanners() override;
    void showLeaderboard(const std::string& id) override;
    void submitScore(const std::string& id, double score) override;
    void showAchievements() override;
    void unlockAchievement(const std::string& id) override;
    void incrementAchievement(const std::string& id, double steps) override;
    void reportAchievement(const std::string& id, double percent) override;

    /// The best first.
    std::vector<Score> scores() const;
    bool isEarned(const std::string& id) const;

    bool declining = false;  ///< the player does not sign in, so nothing is kept or shown

private:
    void progress(const std::string& id, double percent);

    Sheet::Mode mode_;
    Catalogue catalogue_;
    bool banners_;
    bool signedIn_ = false;
};

}  // namespace device
