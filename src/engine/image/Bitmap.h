#pragma once

#include <cstddef>
#include <filesystem>
#include <vector>

#include "engine/image/Color.h"

struct SDL_Surface;

namespace engine {

/// Pixels in memory: top row first, alpha not multiplied in.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height);

    /// Throws AssetError.
    static Bitmap load(const std::filesystem::path& file);
    /// Copies and frees the surface. No surface gives an empty bitmap.
    static Bitmap take(SDL_Surface* surface);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    Color& at(int x, int y) { return pixels_[index(x, y)]; }
    const Color& at(int x, int y) const { return pixels_[index(x, y)]; }

    [[nodiscard]] bool savePng(const std::filesystem::path& file) const;
    [[nodiscard]] bool saveJpeg(const std::filesystem::path& file, int quality) const;

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
               static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};

}  // namespace engine
