#pragma once

#include <optional>
#include <span>
#include <vector>

namespace atlas {

struct Size {
    int width = 0;
    int height = 0;
};

struct Point {
    int x = 0;
    int y = 0;
};

struct Layout {
    Size page;
    std::vector<Point> places;  // top-left corners, in the order the boxes were given

    // The page of least area found within `limit`, or nothing when the boxes do not fit.
    static std::optional<Layout> pack(std::span<const Size> boxes, Size limit);
};

}  // namespace atlas
