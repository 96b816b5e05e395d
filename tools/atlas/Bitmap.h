#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace atlas {

// RGBA pixels with straight alpha; a new bitmap is transparent.
class Bitmap {
public:
    Bitmap(int width, int height);

    // The SVG's width and height are its size in points. Throws FileError.
    static Bitmap fromSvg(const std::filesystem::path& file, double pixelsPerPoint);

    int width() const { return width_; }
    int height() const { return height_; }

    Bitmap crop(int left, int top, int width, int height) const;

    // Copies `source` to (left, top) and repeats its edge pixels `extrusion` times around it.
    void paste(const Bitmap& source, int left, int top, int extrusion);

    // Throws FileError.
    void savePng(const std::filesystem::path& file) const;

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
};

}  // namespace atlas
