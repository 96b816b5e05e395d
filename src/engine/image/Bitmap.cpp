/*
 * Moves pixels between picture files, SDL surfaces and a tightly packed RGBA array. Loading passes
 * through take(), which converts and copies; saving lends the array to a temporary surface without
 * copying.
 */
#include "engine/image/Bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/core/Assets.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// A surface that borrows the bitmap's pixels, to be read only.
Surface view(const Bitmap& bitmap) {
    // An empty bitmap has no pixel to point at. The null surface makes both save methods return
    // false.
    if (bitmap.empty()) return {nullptr, SDL_FreeSurface};
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(&bitmap.at(0, 0)), bitmap.width(),
                                               bitmap.height(), 32, bitmap.width() * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

}  // namespace

// index(0, height) is the pixel count, 2 * 3 = 6 for 3 by 2, and reads width_, which must be
// declared before pixels_.
Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(index(0, height), Color{0, 0, 0, 0}) {}

Bitmap Bitmap::load(const std::filesystem::path& file) {
    Bitmap bitmap = take(IMG_Load(file.c_str()));
    if (bitmap.empty()) throw AssetError(file, IMG_GetError());
    return bitmap;
}

Bitmap Bitmap::take(SDL_Surface* surface) {
    Surface rgba(surface, SDL_FreeSurface);
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before reset() frees the old surface; if it fails, null is left and
        // the result is empty.
        rgba.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return {};

    Bitmap bitmap(rgba->w, rgba->h);
    const auto* row = static_cast<const char*>(rgba->pixels);
    // Surface rows may be padded, so the source advances by its pitch in bytes.
    for (int y = 0; y < rgba->h; ++y, row += rgba->pitch) {
        std::memcpy(&bitmap.at(0, y), row, sizeof(Color) * static_cast<std::size_t>(rgba->w));
    }
    return bitmap;
}

bool Bitmap::savePng(const std::filesystem::path& file) const {
    const Surface surface = view(*this);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

bool Bitmap::saveJpeg(const std::filesystem::path& file, int quality) const {
    const Surface surface = view(*this);
    return surface && IMG_SaveJPG(surface.get(), file.c_str(), quality) == 0;
}

}  // namespace engine
