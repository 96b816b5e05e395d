/*
 * Sets a text in a box: characters become letters with a font and a width, lines are broken at
 * ever smaller sizes until they fit, and then each glyph gets a pen position. Widths are kept in
 * ems, so the same letters serve at every size and only the line breaks are redone. The search
 * also ends at a minimum size, fitting or not. Without a font the layout stays empty.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/core/AppState.h"
#include "engine/text/Typography.h"
#include "engine/text/Utf8.h"

namespace engine {
namespace {

// Below this share of the style's size a text counts as overflowing: for size 28, anything under
// 15.4.
constexpr double kSmallestShare = 0.55;
constexpr double kSmallestSize = 4;

struct Letter {
    const Font* font;
    char32_t code;
    double advance;  // ems
};

struct Line {
    std::size_t begin;
    std::size_t end;
    double width;  // ems
};

std::vector<Letter> lettersOf(const std::u32string& text, const Font& main,
                              std::u32string& missing) {
    std::vector<Letter> letters;
    for (char32_t code : text) {
        const Font* font = &main;
        if (code != '\n' && !main.has(code)) font = shared<Typography>().fallbackFor(code);
        if (!font) {
            missing += code;
            // The main font takes over for the question mark, so a letter's font is not null.
            font = &main;
            code = '?';
        }
        letters.push_back({font, code, code == '\n' ? 0 : font->advance(code) * font->scale()});
    }
    return letters;
}

/// Breaks at line ends, and at the last space before a line grows past `limit`.
std::vector<Line> breakLines(std::span<const Letter> letters, double limit) {
    std::vector<Line> lines;
    Line line{0, 0, 0};
    Line atSpace = line;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const Letter& letter = letters[i];
        if (letter.code == '\n') {
            lines.push_back(line);
            atSpace = line = {i + 1, i + 1, 0};
            continue;
        }
        // Remembers the line as it would be if cut here: its end is the index of this space and
        // its width leaves the space out.
        if (letter.code == ' ') atSpace = line;
        line.end = i + 1;
        line.width += letter.advance;
        // The test rules out a space at the very start of the line and one already used for a
        // break. A word without an earlier space runs past the limit, and the caller answers that
        // with a smaller size.
        if (line.width > limit && atSpace.end > line.begin) {
            lines.push_back(atSpace);
            line.begin = atSpace.end + 1;
            // Takes off the finished line and its space. With "ab cd" at 1 em a letter and a limit
            // of 4, the width is 5 at "d"; removing 2 + 1 leaves 2 for "cd".
            line.width -= atSpace.width + letters[atSpace.end].advance;
        }
    }
    lines.push_back(line);
    return lines;
}

// The first line counts as 1 em and each further one as the leading: 3 lines at 1.2 make 3.4.
// There is at least one line, since breakLines ends by adding one.
double heightOf(const std::vector<Line>& lines, const TextStyle& style) {
    return 1 + static_cast<double>(lines.size() - 1) * style.leading;
}

}  // namespace

TextLayout TextLayout::of(std::string_view text, const TextStyle& style, const Rect& box) {
    TextLayout layout;
    const std::u32string codes = decodeUtf8(text);
    const Font* main = shared<Typography>().fontFor(codes, style.font);
    if (!main) return layout;
    const auto letters = lettersOf(codes, *main, layout.missing);

    std::vector<Line> lines;
    double size = style.size;
    // The step shrinks with the size but is at least 1: 28 goes to 26 and 24, then 23, 22 and so
    // on.
    for (;; size -= std::ceil(size / 24)) {
        // The outline is a share of the size, so in ems it takes the same room at both sides
        // whatever the size.
        const double room = box.width / size - 2 * style.outline;
        lines = breakLines(letters, style.wrap ? room : HUGE_VAL);
        const bool fits = heightOf(lines, style) * size <= box.height &&
                          std::all_of(lines.begin(), lines.end(),
                                      [&](const Line& line) { return line.width <= room; });
        if (fits || size <= kSmallestSize) break;
    }
    layout.size = size;
    layout.lines = static_cast<int>(lines.size());
    layout.overflows = size < style.size * kSmallestShare;

    const double edge = style.outline * size;
    // The centre of the first line, half a size below the top of the block. One line of size 20 in
    // a box 100 high, aligned at 0.5, gives 40 + 10 = 50.
    double middle = box.y + (box.height - heightOf(lines, style) * size) * style.align.y + size / 2;
    for (const Line& line : lines) {
        // The pen lies on the baseline. Putting it half a capital's height below the middle
        // centres capitals on the line.
        Point pen{box.x + edge + (box.width - 2 * edge - line.width * size) * style.align.x,
                  middle + main->capHeight() * main->scale() * size / 2};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            const Letter& letter = letters[i];
            // A space has nothing to draw and only moves the pen.
            if (letter.code != ' ') layout.glyphs.push_back({letter.font, letter.code, pen});
            pen.x += letter.advance * size;
        }
        layout.end = {pen.x, middle};
        middle += style.leading * size;
    }
    return layout;
}

}  // namespace engine
