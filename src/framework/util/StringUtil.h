#pragma once

#include <cstdint>
#include <string>

namespace framework {

struct StringUtil {
    /// At least two digits.
    static std::string regTime(unsigned n);
    /// "9.99", "9999", "12.30K", "5M" and so on; always cut, never rounded.
    static std::string numberShotString(double n);
    /// Drops all but `digits` digits after the point.
    static double cut(double n, unsigned digits = 0);
    static std::string addComma(std::int64_t n);
};

}  // namespace framework
