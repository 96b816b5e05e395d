/*
 * Formats numbers for display by editing their decimal text: std::to_chars prints the value, the
 * digits are cut, and a unit letter or pair stands for the thousands from 10,000 up.
 */
#include "framework/util/StringUtil.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <string_view>

namespace framework {
namespace {

constexpr std::string_view kNamedUnits = "KMBT";
constexpr std::size_t kLetters = 26;
constexpr std::size_t kLastUnit = kNamedUnits.size() + kLetters;

// Cutting is done on the digits: 1.15 x 100 is just under 115 in binary, and would lose one.
std::string digitsOf(double n) {
    std::array<char, 400> buffer{};  // holds any double written out in full
    return {buffer.data(),
            std::to_chars(buffer.begin(), buffer.end(), n, std::chars_format::fixed).ptr};
}

// Units 0 to 3 are K, M, B and T, 4 to 29 are aa to zz, and 30 is AA.
std::string unitName(std::size_t unit) {
    if (unit < kNamedUnits.size()) return {kNamedUnits[unit]};
    if (unit == kLastUnit) return "AA";
    return std::string(2, static_cast<char>('a' + unit - kNamedUnits.size()));
}

}  // namespace

std::string StringUtil::regTime(unsigned n) {
    return fmt::format("{:02}", n);
}

double StringUtil::cut(double n, unsigned digits) {
    std::string text = digitsOf(n);
    const auto point = text.find('.');
    // Whole numbers, infinity and NaN have no point and come back unchanged.
    if (point == std::string::npos) return n;
    text = text.substr(0, point + 1 + digits);
    std::from_chars(text.data(), text.data() + text.size(), n);
    return n;
}

std::string StringUtil::numberShotString(double n) {
    if (n < 10) return digitsOf(cut(n, 2));
    if (n < 10'000) return digitsOf(cut(n));

    // "d.ddd...e+XX" gives the shortest exact digits, however large the number.
    std::array<char, 32> buffer{};
    std::string digits(
        buffer.data(),
        std::to_chars(buffer.begin(), buffer.end(), n, std::chars_format::scientific).ptr);
    const auto mark = digits.find('e');
    if (mark == std::string::npos) return digits;  // not finite
    const std::size_t exponent = std::stoul(digits.substr(mark + 1));
    digits.resize(mark);
    std::erase(digits, '.');

    // 12345 prints as 1.2345e+04: unit 0 and 2 whole digits, so 1234 becomes 12.34K. The exponent
    // is at least 4 here, so the subtraction cannot wrap. Past the last unit the whole part grows
    // instead: 1e96 gives 1000AA.
    const std::size_t unit = std::min(exponent / 3 - 1, kLastUnit);
    const std::size_t whole = exponent + 1 - 3 * (unit + 1);
    // Pads short digits: 5e+06 becomes 500, and then 5M.
    digits.resize(whole + 2, '0');
    if (digits.ends_with("00")) return digits.substr(0, whole) + unitName(unit);
    return digits.insert(whole, 1, '.') + unitName(unit);
}

std::string StringUtil::addComma(std::int64_t n) {
    std::string text = std::to_string(n);
    const std::size_t sign = n < 0 ? 1 : 0;
    // Works from the right, so that the positions still to come stay valid. The sign is left out
    // of the count, so -123 gets no comma.
    for (std::size_t end = text.size(); end > sign + 3; end -= 3) text.insert(end - 3, 1, ',');
    return text;
}

}  // namespace framework
