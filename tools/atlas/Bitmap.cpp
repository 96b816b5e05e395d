/*
 * Draws SVG files into pixel buffers, cuts and pastes these, and saves them as PNG. fromSvg()
 * brings a picture into RGBA byte order, and the other methods copy or save the pixels in that
 * form without converting them. SDL's surfaces and streams stay inside fromSvg() and savePng(),
 * held by unique_ptrs that free them when an error is thrown. crop() and paste() leave it to the
 * caller to stay within the bitmap.
 */
#include "Bitmap.h"

#include <SDL_image.h>
#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <memory>

#include "FileError.h"

namespace atlas {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// Has to match the 32-bit elements of pixels_, as row lengths in bytes are worked out from it.
constexpr int kBytesPerPixel = 4;
constexpr int kMaxSvgPixels = 8192;

// A fraction of a pixel would change the size in points that the game works back to.
int wholePixels(const std::filesystem::path& file, pugi::xml_node svg, const char* side,
                double pixelsPerPoint) {
    // A missing attribute reads as 0 and fails the range check below.
    const double pixels = svg.attribute(side).as_double() * pixelsPerPoint;
    const bool inRange = pixels >= 1 && pixels <= kMaxSvgPixels;
    // 30 points at a scale of 1.5 make 45 pixels and pass; 31 points make 46.5 and are refused.
    // The tolerance allows for rounding in the multiplication. The range is asked as "not inside",
    // which also turns away a NaN.
    if (!inRange || std::abs(pixels - std::round(pixels)) > 1e-6) {
        throw FileError(file, fmt::format("its {} comes to {} pixels, not a whole number from 1 "
                                          "to {}",
                                          side, pixels, kMaxSvgPixels));
    }
    return static_cast<int>(std::lround(pixels));
}

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height)) {}

Bitmap Bitmap::fromSvg(const std::filesystem::path& file, double pixelsPerPoint) {
    // The rasteriser draws what it can of a broken file, so the XML is checked first.
    pugi::xml_document document;
    if (const auto parsed = document.load_file(file.c_str()); !parsed) {
        throw FileError(file, parsed.description());
    }
    const auto svg = document.child("svg");
    // Well-formed XML can still be something else, so the outermost element must be called svg.
    if (!svg) throw FileError(file, "is not an SVG picture");
    const int width = wholePixels(file, svg, "width", pixelsPerPoint);
    const int height = wholePixels(file, svg, "height", pixelsPerPoint);

    // The SVG loader does not close the stream it reads, so the unique_ptr has to.
    const Stream stream(SDL_RWFromFile(file.string().c_str(), "rb"), SDL_RWclose);
    if (!stream) throw FileError(file, SDL_GetError());
    const Surface drawn(IMG_LoadSizedSVG_RW(stream.get(), width, height), SDL_FreeSurface);
    if (!drawn) throw FileError(file, SDL_GetError());

    // The rasteriser rounds its size up, and can come out one pixel larger than asked.
    Bitmap bitmap(width, height);
    // Converts only the area that both sizes share: of 101 drawn columns the 100 asked for are
    // kept, and columns not drawn would stay transparent. The two row lengths are passed
    // separately because SDL may pad its rows, while the bitmap has no padding.
    if (SDL_ConvertPixels(std::min(width, drawn->w), std::min(height, drawn->h),
                          drawn->format->format, drawn->pixels, drawn->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.pixels_.data(),
                          width * kBytesPerPixel) != 0) {
        throw FileError(file, SDL_GetError());
    }
    // The bitmap began as zeros, so if each pixel is still 0, the picture loaded without an error
    // but left nothing to see.
    if (std::ranges::all_of(bitmap.pixels_, [](auto pixel) { return pixel == 0; })) {
        throw FileError(file, "draws nothing");
    }
    return bitmap;
}

// The rectangle must lie within this bitmap, as index() checks nothing. Rows are copied one by one
// because the pixels of a part are contiguous only within a row.
Bitmap Bitmap::crop(int left, int top, int width, int height) const {
    Bitmap part(width, height);
    for (int y = 0; y < height; ++y) {
        std::copy_n(&pixels_[index(left, top + y)], width, &part.pixels_[part.index(0, y)]);
    }
    return part;
}

void Bitmap::paste(const Bitmap& source, int left, int top, int extrusion) {
    // Runs over the source and its border and clamps each coordinate back inside. With a height of
    // 10 and an extrusion of 2, y goes from -2 to 11: rows -2 and -1 repeat row 0, rows 10 and 11
    // repeat row 9. The target needs that much room on each side, and the source must not be
    // empty, or the clamp has no valid range.
    for (int y = -extrusion; y < source.height_ + extrusion; ++y) {
        const int sourceY = std::clamp(y, 0, source.height_ - 1);
        for (int x = -extrusion; x < source.width_ + extrusion; ++x) {
            const int sourceX = std::clamp(x, 0, source.width_ - 1);
            pixels_[index(left + x, top + y)] = source.pixels_[source.index(sourceX, sourceY)];
        }
    }
}

void Bitmap::savePng(const std::filesystem::path& file) const {
    // SDL has no read-only surface; saving does not write to the pixels.
    auto* pixels = const_cast<std::uint32_t*>(pixels_.data());
    // The surface borrows the pixels and does not free them, so it must not outlive this bitmap.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width_, height_, kBytesPerPixel * 8,
                                           width_ * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    // Without a surface the save is skipped, and SDL_GetError() still holds the reason from the
    // creation.
    if (!surface || IMG_SavePNG(surface.get(), file.string().c_str()) != 0) {
        throw FileError(file, SDL_GetError());
    }
}

}  // namespace atlas
