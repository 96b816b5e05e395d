#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/image/Color.h"

namespace engine {

class Font;

struct TextStyle {
    double size = 28;
    Color color;
    Color outlineColor;
    double outline = 0;  ///< as a share of the size, so that it shrinks with the text
    double leading = 1.2;
    Point align{0.5, 0.5};  ///< 0 is left or top, 1 right or bottom
    bool wrap = false;
    std::string font;  ///< empty for the language's own

    bool operator==(const TextStyle&) const = default;
};

/// A text set in a box: wrapped if its style says so, and shrunk until it fits.
struct TextLayout {
    struct Glyph {
        const Font* font;
        char32_t code;
        Point pen;
    };

    static TextLayout of(std::string_view text, const TextStyle& style, const Rect& box);

    std::vector<Glyph> glyphs;
    double size = 0;
    int lines = 0;
    Point end;               ///< the middle of the last line, after its last character
    bool overflows = false;  ///< it fits only at a size too small for its style
    std::u32string missing;  ///< characters that no font has; drawn as question marks
};

}  // namespace engine
