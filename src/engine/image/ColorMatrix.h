#pragma once

#include <array>

namespace engine {

/// Rows for red, green, blue and alpha; each weighs those four and adds an offset. Colours and
/// offsets run from 0 to 1.
struct ColorMatrix {
    std::array<float, 20> values{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};

    // Each takes an amount from -1 to 1, where 0 changes nothing.
    static ColorMatrix brightness(double amount);
    static ColorMatrix contrast(double amount);
    static ColorMatrix saturation(double amount);
    /// 1 is half a turn of the colour wheel.
    static ColorMatrix hue(double amount);

    /// This adjustment followed by `next`.
    ColorMatrix then(const ColorMatrix& next) const;
    bool operator==(const ColorMatrix&) const = default;
};

}  // namespace engine
