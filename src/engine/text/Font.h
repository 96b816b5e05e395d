#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/image/Bitmap.h"

namespace engine {

/// One typeface. Measures are in ems and do not depend on the size at which it is drawn.
class Font {
public:
    struct Glyph {
        Bitmap bitmap;  ///< white; only its alpha varies
        int left = 0;   ///< from the pen
        int top = 0;    ///< from the baseline
    };

    /// `scale` evens out faces that look larger or smaller than their size. Throws AssetError.
    explicit Font(const std::filesystem::path& file, double scale = 1);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool has(char32_t code) const { return metrics(code).present; }
    double advance(char32_t code) const { return metrics(code).advance; }
    double capHeight() const { return capHeight_; }
    double scale() const { return scale_; }

    /// With an outline: only the band of that half-width along the glyph's edge.
    Glyph rasterise(char32_t code, int pixelSize, int outlinePixels) const;

private:
    struct Metrics {
        bool present;
        double advance;
    };
    struct Faces;
    const Metrics& metrics(char32_t code) const;

    std::string bytes_;
    std::unique_ptr<Faces> faces_;
    double scale_;
    double capHeight_ = 0;
    mutable std::unordered_map<char32_t, Metrics> metrics_;
};

}  // namespace engine
