/*
 * Checks the purse's amounts: how they are masked in the save, and how fractions and oversized
 * values become ints.
 */
#include "progress/GoldManager.h"
#include "support/DataTest.h"

namespace progress {
namespace {

using GoldManagerTest = support::DataTest;

TEST_F(GoldManagerTest, AFreshSaveGetsItsMaskedDefaults) {
    const auto& purse = GoldManager::getInstance();
    EXPECT_EQ(purse.gold(), 100);
    EXPECT_EQ(purse.gem(), 0);
    EXPECT_EQ(purse.coin_exp(), 0);
    EXPECT_NE(save().gem.value(), 0);
    // XOR cancels the shared mask, and coin_exp holds 0, so the gold of 100 is left.
    EXPECT_EQ(save().gold.value() ^ save().coin_exp.value(), 100);
}

TEST_F(GoldManagerTest, SettersCutAndWrapButGainsStopAtTheLimit) {
    auto& purse = GoldManager::getInstance();
    std::vector<int> heard;
    purse.listen(purse, GoldManager::CHANGE_GOLD, [&] { heard.push_back(purse.gold()); });
    purse.setGold(10.9);
    purse.setGold(0x1p31);
    purse.setGold(1e300);
    purse.setGold(GoldManager::kMaxAmount - 1);
    purse.addGold(5);
    purse.addGem(1.5);
    purse.addCoinExp(2);
    // 10.9 loses its fraction, 2^31 wraps to the lowest int, and 1e300, a multiple of 2^32, wraps
    // to 0. Adding 5 to 2147483646 stops at the limit instead.
    EXPECT_EQ(heard, (std::vector{10, -2147483647 - 1, 0, 2147483646, 2147483647}));
    EXPECT_EQ(purse.gem(), 1);
    EXPECT_EQ(purse.coin_exp(), 2);
}

}  // namespace
}  // namespace progress
