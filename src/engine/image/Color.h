/*
 * Holds an 8-bit RGBA colour, opaque white by default, that can be multiplied by another as a
 * tint.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    static constexpr Color rgb(std::uint32_t hex) {
        return {static_cast<std::uint8_t>(hex >> 16), static_cast<std::uint8_t>(hex >> 8),
                static_cast<std::uint8_t>(hex), 255};
    }
    constexpr Color operator*(Color other) const {
        return {scaled(r, other.r), scaled(g, other.g), scaled(b, other.b), scaled(a, other.a)};
    }
    bool operator==(const Color&) const = default;

    // Treats 255 as one and rounds: 128 by 128 gives (16384 + 127) / 255 = 64, and 255 leaves a
    // channel unchanged.
    static constexpr std::uint8_t scaled(int channel, int by) {
        return static_cast<std::uint8_t>((channel * by + 127) / 255);
    }
};

}  // namespace engine
