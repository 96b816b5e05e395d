#pragma once

#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/image/Bitmap.h"

namespace engine {

/// An SVG picture. Its viewBox gives its size in points and its place around the origin.
/// Any thread may use it.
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

    const std::filesystem::path& file() const { return file_; }
    const Rect& area() const { return area_; }
    const std::optional<Slices>& slices() const { return slices_; }
    /// The scale beyond which a soft picture gains nothing from a larger raster.
    double mostDetail() const { return mostDetail_; }

    /// So many pixels wide; the height follows, rounded up.
    Bitmap rasterise(int width) const;
    bool covers(Point point) const;
    /// Does ahead the rasterising that the first covers() would.
    void prepareForTouches() const;

private:
    std::filesystem::path file_;
    std::string source_;
    Rect area_;
    std::optional<Slices> slices_;
    double mostDetail_;
    mutable std::once_flag coverageMade_;
    mutable std::vector<std::vector<bool>> coverage_;  // by row
};

}  // namespace engine
