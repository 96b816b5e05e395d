/*
 * Builds colour adjustments as 4 by 5 matrices and chains them. The four adjustments give a weight
 * function to mix(), which fills the red, green and blue rows; then() folds two matrices into one.
 */
#include "engine/image/ColorMatrix.h"

#include <cmath>
#include <cstddef>
#include <numbers>

namespace engine {
namespace {

constexpr std::size_t kColumns = 5;
constexpr std::size_t kOffset = 4;
constexpr std::array kLuma{0.3086, 0.6094, 0.082};

// The hue rotation of SVG's feColorMatrix.
constexpr std::array kGrey{0.213, 0.715, 0.072};
// Three rows of three, indexed by target and then source; each row sums to 0, so greys do not
// shift.
constexpr std::array kTurn{-0.213, -0.715, 0.928, 0.143, 0.140, -0.283, -0.787, 0.715, 0.072};

/// Leaves alpha alone; `weight` gives the share of colour `from` in colour `to`.
template <class Weight>
ColorMatrix mix(Weight weight, double offset = 0) {
    // Starts as the identity, which is why the alpha row needs no writing.
    ColorMatrix result;
    for (std::size_t to = 0; to < 3; ++to) {
        for (std::size_t from = 0; from < 3; ++from) {
            result.values[to * kColumns + from] = static_cast<float>(weight(to, from));
        }
        result.values[to * kColumns + kOffset] = static_cast<float>(offset);
    }
    return result;
}

double same(std::size_t to, std::size_t from) {
    return to == from ? 1 : 0;
}

}  // namespace

ColorMatrix ColorMatrix::brightness(double amount) {
    return mix(same, amount);
}

ColorMatrix ColorMatrix::contrast(double amount) {
    // The offset keeps middle grey in place: with 0.5, a channel of 0.5 becomes 0.5 * 1.5 - 0.25 =
    // 0.5.
    return mix([&](auto to, auto from) { return same(to, from) * (1 + amount); }, -amount / 2);
}

ColorMatrix ColorMatrix::saturation(double amount) {
    // The luma weights sum to 1, so greys stay; at -1 all three rows become the luma.
    return mix(
        [&](auto to, auto from) { return same(to, from) * (1 + amount) - kLuma[from] * amount; });
}

ColorMatrix ColorMatrix::hue(double amount) {
    const double angle = amount * std::numbers::pi;
    return mix([&](auto to, auto from) {
        return kGrey[from] + std::cos(angle) * (same(to, from) - kGrey[from]) +
               std::sin(angle) * kTurn[to * 3 + from];
    });
}

ColorMatrix ColorMatrix::then(const ColorMatrix& next) const {
    ColorMatrix result;
    for (std::size_t row = 0; row < 4; ++row) {
        for (std::size_t column = 0; column < kColumns; ++column) {
            // Acts as if a fifth row 0 0 0 0 1 existed: brightness 0.2, then contrast 0.5, gives
            // the offset 0.2 * 1.5 - 0.25 = 0.05.
            float sum = column == kOffset ? next.values[row * kColumns + kOffset] : 0;
            for (std::size_t k = 0; k < 4; ++k) {
                sum += next.values[row * kColumns + k] * values[k * kColumns + column];
            }
            result.values[row * kColumns + column] = sum;
        }
    }
    return result;
}

}  // namespace engine
