#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/image/Bitmap.h"

namespace engine {

/// An SVG picture. Its viewBox gives its size in points and its place around the origin.
class Drawing {
public:
    /// The borders that keep their size when the picture is stretched as a panel.
    struct Slices {
        double left;
        double top;
        double right;
        double bottom;
    };

    /// Throws AssetError.
    explicit Drawing(std::filesystem::path file);

    const Rect& area() const { return area_; }
    const std::optional<Slices>& slices() const { return slices_; }

    /// So many pixels wide; the height follows, rounded up.
    Bitmap rasterise(int width) const;
    bool covers(Point point) const;

private:
    std::filesystem::path file_;
    std::string source_;
    Rect area_;
    std::optional<Slices> slices_;
    mutable Bitmap coverage_;
};

}  // namespace engine
