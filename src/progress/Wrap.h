#pragma once

#include <cmath>
#include <cstdint>

namespace progress {

/// Cut toward zero and wrapped to 32 bits. What is not finite gives 0.
inline std::uint32_t toUint32(double value) {
    if (!std::isfinite(value)) return 0;
    return static_cast<std::uint32_t>(static_cast<std::int64_t>(std::fmod(value, 0x1p32)));
}

inline std::int32_t toInt32(double value) {
    return static_cast<std::int32_t>(toUint32(value));
}

}  // namespace progress
