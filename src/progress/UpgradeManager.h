#pragma once

#include <array>
#include <string_view>

namespace progress {

struct UpgradeData {
    int pow = 0;
    int spd = 0;
    int powerup = 0;
    int double_ = 0;
    int magnet = 0;
    int giant = 0;
};

/// The six things that gold can raise level by level.
class UpgradeManager {
public:
    static constexpr std::string_view TYPE_POW = "pow";
    static constexpr std::string_view TYPE_SPD = "spd";
    static constexpr std::string_view TYPE_POWERUP = "powerup";
    static constexpr std::string_view TYPE_DOUBLE = "double";
    static constexpr std::string_view TYPE_MAGNET = "magnet";
    static constexpr std::string_view TYPE_GIANT = "giant";

    /// In the order of the upgrade slots.
    static constexpr std::array AR_TYPE{TYPE_POW,    TYPE_SPD,    TYPE_POWERUP,
                                        TYPE_DOUBLE, TYPE_MAGNET, TYPE_GIANT};
    /// The price of the next level, by the current one.
    static constexpr std::array AR_PAY{10, 100, 500, 1000, 3000, 5000, 7000, 10000, 30000, 50000};

    /// Reads the stored levels. Without it they start at 0 and purchases are not stored.
    static void init();
    static UpgradeData& data();

    static int getLevel(std::string_view kind);
    /// Drilling power, drilling speed, or a mode's duration in ms.
    static double getValue(std::string_view kind, int level);
    static int getPay(std::string_view kind, int level);

    /// Buys the next level, if the gold covers it.
    static bool upgrade(std::string_view kind);
    static int getUpgradeAbleCount();
};

}  // namespace progress
