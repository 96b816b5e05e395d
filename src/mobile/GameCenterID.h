#pragma once

#include <optional>
#include <string>

namespace mobile {

/// The game's ids with the phones' game services.
class GameCenterID {
public:
    static constexpr int kFirstPet = 2;
    static constexpr int kLastPet = 25;

    static std::string LEADERBOARD_AND_BESTSCORE();
    static std::string LEADERBOARD_IOS_BESTSCORE() { return "dugmore.bestscore"; }

    /// This phone's id for the achievement of the pet with that catalogue index.
    static std::optional<std::string> achievementOf(int index);
    /// Reports that achievement, if there is one, as earned.
    static void update(int index);
};

}  // namespace mobile
