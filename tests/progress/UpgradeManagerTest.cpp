/*
 * Checks upgrade values and prices by level, then a purchase against a stored file. init() loads
 * the levels, and upgrade() takes gold and writes the levels back.
 */
#include <nlohmann/json.hpp>

#include "progress/GoldManager.h"
#include "progress/UpgradeManager.h"
#include "support/DataTest.h"

namespace progress {
namespace {

using UpgradeManagerTest = support::DataTest;

TEST_F(UpgradeManagerTest, ValuesAndPricesFollowTheLevel) {
    EXPECT_EQ(UpgradeManager::getValue("giant", 0), 5000);
    EXPECT_EQ(UpgradeManager::getValue("magnet", 1), 30002);
    EXPECT_DOUBLE_EQ(UpgradeManager::getValue("spd", 2), 5.8);
    // An unknown name gives the level itself back.
    EXPECT_EQ(UpgradeManager::getValue("other", 7), 7);
    EXPECT_EQ(UpgradeManager::getPay("pow", 3), 1000);
    EXPECT_EQ(UpgradeManager::getPay("pow", 10), 10);
}

TEST_F(UpgradeManagerTest, APurchaseTakesItsPriceAndIsStored) {
    // Text and a number too large for a level are read as level 0, and the absent names start
    // there too.
    const auto file = folder.write("dugmore.UpgradeManager.json",
                                   R"({"data": {"pow": 3, "spd": "x", "giant": 1e30}})");
    EXPECT_EQ(UpgradeManager::getLevel("pow"), 0);
    UpgradeManager::init();
    GoldManager::getInstance().setGold(10);
    // Level 0 costs 10, which is just affordable for five of the six; pow stands at level 3 and
    // costs 1000.
    EXPECT_EQ(UpgradeManager::getUpgradeAbleCount(), 5);
    EXPECT_FALSE(UpgradeManager::upgrade("pow"));
    EXPECT_TRUE(UpgradeManager::upgrade("double"));
    EXPECT_EQ(GoldManager::getInstance().gold(), 0);
    EXPECT_FALSE(data().isEnable(5));
    EXPECT_EQ(nlohmann::json::parse(engine::readAsset(file))["data"],
              nlohmann::json::parse(
                  R"({"pow": 3, "spd": 0, "powerup": 0, "double": 1, "magnet": 0, "giant": 0})"));
}

}  // namespace
}  // namespace progress
