/*
 * Lays out short texts with real font files and examines the glyphs: where lines break, what size
 * results, which font draws a character, and what is reported as missing or overflowing. The
 * fixture registers two fonts and a style of size 40, which tests adjust. linesOf() turns glyphs
 * back into strings, and widthOf() measures a text so that boxes can be sized to the fonts instead
 * of by fixed numbers.
 */
#include <gmock/gmock.h>

#include <map>

#include "engine/display/TextField.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Typography.h"
#include "engine/text/Utf8.h"
#include "support/EngineTest.h"

namespace {

using engine::TextLayout;
using testing::ElementsAre;

constexpr engine::Rect kRoomy{0, 0, 1000, 1000};

class TextLayoutTest : public support::EngineTest {
protected:
    // Member initialisers run before this body, so both fonts are registered by the time jua
    // becomes the language's font.
    TextLayoutTest() { engine::shared<engine::Typography>().setLanguage("jua", {}); }

    static const engine::Font* addFont(const char* name, const char* file) {
        const auto font = std::make_shared<engine::Font>(engine::assetPath("font") / file);
        engine::shared<engine::Typography>().addFont(name, font);
        return font.get();
    }

    /// Spaces leave no glyphs.
    static std::vector<std::string> linesOf(const TextLayout& layout) {
        // The map puts the smallest pen.y, the top line, first. It relies on the glyphs of a line
        // sharing exactly the same pen.y.
        std::map<double, std::u32string> rows;
        for (const auto& glyph : layout.glyphs) rows[glyph.pen.y] += glyph.code;
        std::vector<std::string> lines;
        for (const auto& [_, row] : rows) lines.push_back(engine::encodeUtf8(row));
        return lines;
    }

    double widthOf(std::string_view text) const {
        // With the box starting at 0 and alignment 0, the end of the pen is the width, as long as
        // the text fits kRoomy at full size.
        return TextLayout::of(text, {.size = style.size, .align = {0, 0}}, kRoomy).end.x;
    }

    const engine::Font* jua = addFont("jua", "BMJUA_ttf.ttf");
    const engine::Font* comfortaa = addFont("comfortaa", "Comfortaa-Bold.ttf");
    engine::TextStyle style{.size = 40};
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndLineEnds) {
    style.wrap = true;
    const auto english =
        TextLayout::of("dig deep dig on\nhen", style, {0, 0, widthOf("dig deep") + 1, 500});
    EXPECT_THAT(linesOf(english), ElementsAre("digdeep", "digon", "hen"));
    EXPECT_EQ(english.size, 40);

    const auto korean =
        TextLayout::of("땅을 파는 병아리", style, {0, 0, widthOf("땅을 파는") + 1, 500});
    EXPECT_THAT(linesOf(korean), ElementsAre("땅을파는", "병아리"));
    EXPECT_TRUE(korean.missing.empty());
}

TEST_F(TextLayoutTest, ShrinksUntilItFitsAndOwnsUpWhenTooSmall) {
    constexpr std::string_view kText = "Burrow Hen";
    // Three quarters of the width calls for about 40 × 0.75 = 30, and the tolerance admits 28 to
    // 30. The left edge at 10 would expose a layout that ignores the box's origin.
    const engine::Rect box{10, 0, widthOf(kText) * 0.75, 100};
    const auto narrow = TextLayout::of(kText, style, box);
    EXPECT_EQ(narrow.lines, 1);
    EXPECT_NEAR(narrow.size, 29, 1);
    EXPECT_GE(narrow.glyphs.front().pen.x, box.left());
    EXPECT_LE(narrow.end.x, box.right());
    EXPECT_FALSE(narrow.overflows);

    const auto low = TextLayout::of("a\nb", style, {0, 0, 500, 67});
    EXPECT_EQ(low.size, 30);
    // Half the width would need a size near 20, further down than the layout will shrink, so it
    // reports an overflow.
    EXPECT_TRUE(TextLayout::of(kText, style, {0, 0, widthOf(kText) / 2, 100}).overflows);
    EXPECT_TRUE(TextLayout::of(kText, style, {}).overflows);
}

TEST_F(TextLayoutTest, BorrowsAFontForWhatItsOwnLacks) {
    const auto fontsOf = [&](std::string_view text) {
        std::vector<const engine::Font*> fonts;
        for (const auto& glyph : TextLayout::of(text, style, kRoomy).glyphs) {
            fonts.push_back(glyph.font);
        }
        return fonts;
    };
    EXPECT_THAT(fontsOf("ano"), testing::Each(jua));
    // Comfortaa has the accented letters that jua lacks, so it takes the plain ones too. With 닭
    // and ñ together neither font can do the whole text, and the choice is made per character.
    EXPECT_THAT(fontsOf("¡año, ação!"), testing::Each(comfortaa)) << "one face for a whole text";
    EXPECT_THAT(fontsOf("닭ñ"), ElementsAre(jua, comfortaa));

    const auto unknown = TextLayout::of("a\U0001F414", style, kRoomy);
    EXPECT_THAT(linesOf(unknown), ElementsAre("a?"));
    EXPECT_EQ(unknown.missing, U"\U0001F414");

    const auto marks =
        std::make_shared<engine::Font>(engine::assetPath("font/DejaVuSans-Bold-marks.ttf"));
    engine::shared<engine::Typography>().addFallback(marks);
    EXPECT_THAT(fontsOf("►ñ►"), ElementsAre(marks.get(), comfortaa, marks.get()))
        << "a mark goes to the fallback, and only that mark";
    const auto marked = TextLayout::of("► a", style, kRoomy);
    EXPECT_THAT(linesOf(marked), ElementsAre("►a"));
    EXPECT_TRUE(marked.missing.empty());
}

// A label must fit whole, but what the player types stays readable and shows where the caret is.
TEST_F(TextLayoutTest, AnEntryFieldThatIsTooNarrowShowsTheEndOfItsText) {
    const std::string pasted = std::string(50, 'W') + "HEN";
    // A non-zero inputLength makes an entry field, zero a label. The layout is returned by value,
    // so it outlives the local field.
    const auto laidOut = [&](std::size_t inputLength, std::string_view typed) {
        engine::TextField field(300, 60, style);
        field.inputLength = inputLength;
        field.setText(std::string(typed));
        return field.layout();
    };

    const auto entry = laidOut(64, pasted);
    EXPECT_FALSE(entry.overflows);
    // The front is cut and marked with an ellipsis, which leaves the last W and HEN in view.
    EXPECT_EQ(entry.glyphs.front().code, U'\u2026');
    EXPECT_THAT(linesOf(entry).front(), testing::EndsWith("WHEN"));
    EXPECT_TRUE(entry.missing.empty());

    EXPECT_TRUE(laidOut(0, pasted).overflows);
    EXPECT_THAT(linesOf(laidOut(64, "HEN")), ElementsAre("HEN"));
}

}  // namespace
