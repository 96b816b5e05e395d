/*
 * Opens a typeface with SDL_ttf, measures it in ems and draws single glyphs trimmed to their
 * visible pixels. The same bytes are opened as two faces: one stays at a fixed size for measuring,
 * while rasterise changes the size and outline of the other. Drawing therefore cannot disturb the
 * measures, which are cached by character.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <algorithm>

#include "engine/core/Assets.h"

namespace engine {
namespace {

constexpr int kMeasuringSize = 256;

using Face = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

Face open(const std::string& bytes) {
    // The stream reads the bytes in place, so they must outlive the face. The argument 1 hands the
    // stream to SDL_ttf to close.
    Face face(TTF_OpenFontRW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1,
                             kMeasuringSize),
              TTF_CloseFont);
    if (face) TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
    return face;
}

/// Cuts away the empty rows and columns of a line-high picture.
Font::Glyph trim(const Bitmap& line, int left, int top) {
    // The bounds start inside out, with x1 and y1 exclusive. If no pixel is visible they stay so,
    // and the glyph returned is empty.
    int x0 = line.width(), y0 = line.height(), x1 = 0, y1 = 0;
    for (int y = 0; y < line.height(); ++y) {
        for (int x = 0; x < line.width(); ++x) {
            if (line.at(x, y).a == 0) continue;
            x0 = std::min(x0, x), x1 = std::max(x1, x + 1);
            y0 = std::min(y0, y), y1 = std::max(y1, y + 1);
        }
    }
    if (x1 <= x0) return {};
    Font::Glyph glyph{Bitmap(x1 - x0, y1 - y0), left + x0, top + y0};
    for (int y = y0; y < y1; ++y)
        std::copy_n(&line.at(x0, y), x1 - x0, &glyph.bitmap.at(0, y - y0));
    return glyph;
}

}  // namespace

struct Font::Faces {
    struct Library {
        Library() { TTF_Init(); }
        ~Library() { TTF_Quit(); }
    };
    explicit Faces(const std::string& bytes) : measuring(open(bytes)), drawing(open(bytes)) {}

    // Declared before the faces, so that TTF_Init runs before they open and TTF_Quit after they
    // close.
    Library library;
    Face measuring;
    Face drawing;
};

// bytes_ is declared before faces_, so it is filled before the faces open and freed after they are
// gone.
Font::Font(const std::filesystem::path& file, double scale)
    : bytes_(readAsset(file)), faces_(std::make_unique<Faces>(bytes_)), scale_(scale) {
    if (!faces_->measuring || !faces_->drawing) throw AssetError(file, TTF_GetError());
    int top = 0;
    TTF_GlyphMetrics32(faces_->measuring.get(), 'H', nullptr, nullptr, nullptr, &top, nullptr);
    capHeight_ = static_cast<double>(top) / kMeasuringSize;
}

Font::~Font() = default;

const Font::Metrics& Font::metrics(char32_t code) const {
    // References into an unordered_map survive its growth, so the result stays valid while later
    // characters are added.
    const auto [entry, isNew] = metrics_.try_emplace(code);
    if (isNew) {
        TTF_Font* face = faces_->measuring.get();
        int left = 0, right = 0, advance = 0;
        TTF_GlyphMetrics32(face, code, &left, &right, nullptr, nullptr, &advance);
        // Some fonts list characters for which they hold only a blank.
        const bool present = TTF_GlyphIsProvided32(face, code) && (right > left || code == ' ');
        entry->second = {present, static_cast<double>(advance) / kMeasuringSize};
    }
    return entry->second;
}

Font::Glyph Font::rasterise(char32_t code, int pixelSize, int outlinePixels) const {
    TTF_Font* face = faces_->drawing.get();
    // The outline set by the last call is still on the face, so it is cleared before the plain
    // glyph is measured.
    TTF_SetFontOutline(face, 0);
    TTF_SetFontSize(face, pixelSize);
    int left = 0, top = 0;
    TTF_GlyphMetrics32(face, code, &left, nullptr, nullptr, &top, nullptr);
    const int baseline = std::max(TTF_FontAscent(face), top);

    TTF_SetFontOutline(face, outlinePixels);
    const Bitmap line = Bitmap::take(TTF_RenderGlyph32_Blended(face, code, {255, 255, 255, 255}));
    // Offsets run from the pen to the picture's corner: a left of -3, a baseline of 40 and an
    // outline of 2 give -5 and -42. Then trim adds the columns and rows it cuts away.
    return trim(line, std::min(left, 0) - outlinePixels, -baseline - outlinePixels);
}

}  // namespace engine
