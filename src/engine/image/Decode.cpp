/*
 * Decodes PNG or JPEG bytes only after reading the size from the header itself. The opening bytes
 * choose the format, a small parser finds width and height, and the limits are checked before
 * SDL_image allocates any pixels.
 */
#include "engine/image/Decode.h"

#include <SDL_image.h>

#include <cstdint>
#include <limits>
#include <memory>

namespace engine {
namespace {

using namespace std::string_view_literals;

// Runs through the IHDR name, so the width begins right after it. The sv suffix keeps the null
// bytes in the length.
constexpr auto kPngStart = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"sv;
constexpr auto kJpegStart = "\xFF\xD8"sv;

// 64 bits hold any unsigned 32-bit side, and the product of two sides that passed the limit.
struct Size {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

/// Big-endian; 0 past the end.
std::uint32_t numberAt(std::string_view bytes, std::size_t at, std::size_t length) {
    if (at + length > bytes.size()) return 0;
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(at, length)) {
        value = value << 8 | static_cast<unsigned char>(byte);
    }
    return value;
}

Size pngSize(std::string_view bytes) {
    return {numberAt(bytes, kPngStart.size(), 4), numberAt(bytes, kPngStart.size() + 4, 4)};
}

// Skips only segments that are known to carry a length, so that the decoder cannot come upon
// another frame header than this walk does.
Size jpegSize(std::string_view bytes) {
    // A segment's length counts its own two bytes but not the marker's: at 2 with length 16, the
    // next marker is at 20. Past the end the marker reads as 0, which ends the walk.
    for (std::size_t at = kJpegStart.size();; at += 2 + numberAt(bytes, at + 2, 2)) {
        const std::uint32_t marker = numberAt(bytes, at, 2);
        const bool isFrame = marker >= 0xFFC0 && marker <= 0xFFC2;
        // The marker, length and one precision byte come first, then height before width.
        if (isFrame) return {numberAt(bytes, at + 7, 2), numberAt(bytes, at + 5, 2)};

        const bool isTable = marker == 0xFFC4 || marker == 0xFFDB || marker == 0xFFDD;
        const bool isNote = (marker >= 0xFFE0 && marker <= 0xFFEF) || marker == 0xFFFE;
        if (!isTable && !isNote) return {};
    }
}

}  // namespace

Bitmap decodePicture(std::string_view bytes, int maxSide, int maxPixels) {
    const bool isPng = bytes.starts_with(kPngStart);
    if (!isPng && !bytes.starts_with(kJpegStart)) return {};
    if (bytes.size() > std::numeric_limits<int>::max()) return {};

    const auto [width, height] = isPng ? pngSize(bytes) : jpegSize(bytes);
    if (width < 1 || height < 1 || width > maxSide || height > maxSide) return {};
    if (width * height > maxPixels) return {};

    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    return Bitmap::take(isPng ? IMG_LoadPNG_RW(source.get()) : IMG_LoadJPG_RW(source.get()));
}

}  // namespace engine
