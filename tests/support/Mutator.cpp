/*
 * Turns good text or a good JSON tree into awkward input. Both ways draw from one generator with
 * its default seed, so the same calls in the same order give the same results, and one extra draw
 * changes all that follow.
 */
#include "support/Mutator.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cstdlib>

namespace support {
namespace {

constexpr int kUsualRounds = 400;

// clang-format off
constexpr std::array kAwkwardValues{
    "null", "true", "false", "0", "-0.0", "-1", "1", "2", "0.5", "26", "55", "1000000000",
    "2147483647", "2147483648", "-2147483649", "18446744073709551615", "8640000000000001",
    "1e308", "-1e308", "1e-320", "\"\"", "\"7\"", "[]", "{}", "[null]", "[[1], {}]", "{\"index\": []}"};
constexpr std::array kAwkwardWords{
    "-", "+", ".", "e", "e999", "0x", "nan", "inf", " ", "\r\n", "\"", "\\", "\\ud800", "\xFF",
    "\xEF\xBB\xBF", "[", "]", "{", "}", ",", ":", "<html>"};
// clang-format on

}  // namespace

int Mutator::rounds() {
    const char* wanted = std::getenv("BURROWHEN_FUZZ_ROUNDS");
    return wanted ? std::stoi(wanted) : kUsualRounds;
}

std::string Mutator::spoil(std::string text) {
    for (auto changes = 1 + below(3); changes > 0; --changes) {
        // May equal the size, which appends; that also keeps empty text valid here. It is drawn
        // anew for each change, as the text grows and shrinks.
        const std::size_t at = below(text.size() + 1);
        const std::size_t length = 1 + below(8);
        switch (below(7)) {
            case 0: text.replace(at, 1, 1, static_cast<char>(below(256))); break;
            case 1: text.replace(at, 1, std::to_string(below(10))); break;
            case 2: text.erase(at, length); break;
            case 3: text.resize(at); break;
            case 4: text.insert(at, kAwkwardValues[below(kAwkwardValues.size())]); break;
            case 5: text.insert(at, kAwkwardWords[below(kAwkwardWords.size())]); break;
            default:
                const std::string piece = text.substr(at, length);
                // Adds up to 99 copies of at most 8 bytes, so 792 bytes at the most.
                for (auto copies = below(100); copies > 0; --copies) text.insert(at, piece);
        }
    }
    return text;
}

// Walks down through random children and stops after a step with odds of one in eight, or at a
// scalar or an empty container. The root itself is replaced only if it is one of those.
void Mutator::replaceAValue(nlohmann::json& document) {
    nlohmann::json* value = &document;
    while (value->is_structured() && !value->empty()) {
        value = &*std::next(value->begin(), static_cast<std::ptrdiff_t>(below(value->size())));
        if (below(8) == 0) break;
    }
    *value = nlohmann::json::parse(kAwkwardValues[below(kAwkwardValues.size())]);
}

}  // namespace support
