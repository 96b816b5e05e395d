/*
 * Converts between UTF-8 and code points; malformed bytes decode to a replacement character
 * instead of failing.
 */
#include "engine/text/Utf8.h"

#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool isCharacter(char32_t code) {
    return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

// Counts the bytes that follow the first: each comparison that holds adds one, so 0x20AC needs 2.
int tailLength(char32_t code) {
    return (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string result;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i++]);
        const int length = std::countl_one(lead);
        // Keeps the payload bits of the first byte: 0xE2 has three leading ones, so the mask is
        // 0x0F and the value 2.
        char32_t code = lead & (0x7FU >> length);
        const int tail = length == 0 ? 0 : length - 1;
        int missing = tail;
        // Stops at the first byte that is no continuation, so the character after a cut-off
        // sequence is still read.
        for (; missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
            code = code << 6 | (text[i++] & 0x3F);
        }
        // A length of 1 is a stray continuation byte. Comparing the tails rejects overlong forms:
        // C0 80 decodes to 0, which needs no tail.
        const bool wellFormed = missing == 0 && length != 1 && tailLength(code) == tail;
        result += wellFormed && isCharacter(code) ? code : kReplacement;
    }
    return result;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string result;
    for (const char32_t code : text) {
        const int tail = tailLength(code);
        // The cast below keeps the low byte: for a tail of 2, 0x3FE0 leaves the marker 0xE0.
        const unsigned marker = tail == 0 ? 0 : 0xFF80U >> tail;
        result += static_cast<char>(marker | code >> (6 * tail));
        for (int i = tail - 1; i >= 0; --i) {
            result += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
        }
    }
    return result;
}

}  // namespace engine
