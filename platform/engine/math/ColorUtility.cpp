/*
 * Parses colours written as # and 3, 4, 6 or 8 hex digits; other lengths and colour names are
 * refused.
 */
#include "engine/math/ColorUtility.h"

#include <array>
#include <cstddef>

namespace engine {

namespace {

// Accepts both cases; -1 marks a character that is no hex digit.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& colour) {
    if (text.size() < 2 || text.front() != '#') return false;
    const std::string_view digits = text.substr(1);
    const size_t n = digits.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;
    const bool shortForm = n <= 4;
    const size_t channels = shortForm ? n : n / 2;
    // Alpha starts at 1 and stays so when the text has only three channels.
    std::array<float, 4> value{0.0f, 0.0f, 0.0f, 1.0f};
    for (size_t i = 0; i < channels; ++i) {
        int byte;
        if (shortForm) {
            const int d = HexDigit(digits[i]);
            if (d < 0) return false;
            // Same as doubling the digit: 8 gives 136, which is hex 88, and f gives 255.
            byte = d * 17;
        } else {
            const int hi = HexDigit(digits[2 * i]);
            const int lo = HexDigit(digits[2 * i + 1]);
            if (hi < 0 || lo < 0) return false;
            byte = hi * 16 + lo;
        }
        value[i] = static_cast<float>(byte) / 255.0f;
    }
    // Assigned only after every digit was accepted, so a failed parse leaves the caller's colour
    // unchanged.
    colour = Color(value[0], value[1], value[2], value[3]);
    return true;
}

}  // namespace engine
