#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace {

TEST(Utf8Test, CharactersOfEveryLengthGoBothWays) {
    const std::string bytes = "a\x7F\u0080ñ\u07FF\u0800닭\uFFFF\U00010000\U0010FFFF";
    const std::u32string codes = U"a\x7F\u0080ñ\u07FF\u0800닭\uFFFF\U00010000\U0010FFFF";
    EXPECT_EQ(engine::decodeUtf8(bytes), codes);
    EXPECT_EQ(engine::encodeUtf8(codes), bytes);
}

TEST(Utf8Test, BadBytesAreReplacedAndWhatFollowsSurvives) {
    const char* cases[] = {
        "\x80",              // a tail with no lead
        "\xE2\x82",          // cut short
        "\xFF",              // never a lead
        "\xED\xA0\x80",      // a surrogate
        "\xF4\x90\x80\x80",  // beyond the last character
        "\xC0\x80",          // longer than it need be
        "\xE0\x80\xAF",
    };
    for (const std::string bad : cases) {
        EXPECT_EQ(engine::decodeUtf8(bad + "z" + bad), U"\uFFFDz\uFFFD");
    }
}

}  // namespace
