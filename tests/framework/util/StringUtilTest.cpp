/*
 * Checks number formatting against fixed texts: short forms with a unit, padding to two digits and
 * commas between thousands.
 */
#include <gtest/gtest.h>

#include "framework/util/StringUtil.h"

namespace {

using framework::StringUtil;

TEST(StringUtilTest, ShortNumbersAreCutNeverRounded) {
    // Decimals are cut to two and dropped when both are zero, so 1.009 million gives "1M". 1.15 is
    // a trap, as 1.15 * 100 falls just below 115 in a double. Past the last unit the number itself
    // grows.
    const std::pair<double, const char*> cases[] = {
        {0, "0"},          {1.15, "1.15"},  {9.999, "9.99"},    {10.9, "10"},
        {9999.9, "9999"},  {10'000, "10K"}, {12'300, "12.30K"}, {999'999, "999.99K"},
        {1.15e6, "1.15M"}, {1'009e3, "1M"}, {2.05e9, "2.05B"},  {1e12, "1T"},
        {1e15, "1aa"},     {25e18, "25bb"}, {9.99e92, "999zz"}, {1e93, "1AA"},
        {1e97, "10000AA"},
    };
    for (const auto& [number, text] : cases) EXPECT_EQ(StringUtil::numberShotString(number), text);
}

TEST(StringUtilTest, PadsAndGroupsDigits) {
    EXPECT_EQ(StringUtil::regTime(0), "00");
    EXPECT_EQ(StringUtil::regTime(7), "07");
    EXPECT_EQ(StringUtil::regTime(120), "120");
    EXPECT_EQ(StringUtil::addComma(999), "999");
    EXPECT_EQ(StringUtil::addComma(1'234'567), "1,234,567");
    EXPECT_EQ(StringUtil::addComma(-123'456), "-123,456");
}

}  // namespace
