/*
 * Classifies and compares UTF-8 text without using the locale. The white space test decodes code
 * points one by one, while the case-insensitive functions work byte by byte through FoldAscii and
 * so leave multi-byte characters unchanged.
 */
#include "foundation/core/TextUtil.h"

#include <algorithm>
#include <cstdint>

namespace orvane {

namespace {

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

// Covers the non-ASCII spaces; the caller tests the ASCII ones itself.
bool IsUnicodeSpace(char32_t c) {
    return c == 0x85 || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 ||
           c == 0x202F || c == 0x205F || c == 0x3000;
}

// The code point starting at text[i] and its length in bytes; a malformed sequence reads as one non-space byte.
std::pair<char32_t, std::size_t> DecodeAt(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // The lead byte gives the length, with 0 for a byte that cannot start a sequence. Example: E3
    // 80 80 has length 3, the mask 0x0F leaves 3, and two shifts by 6 give 0x3000, a space.
    std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
    if (length == 0 || i + length > text.size()) return {0xFFFD, 1};
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) return {0xFFFD, 1};
        c = (c << 6) | (next & 0x3F);
    }
    return {c, length};
}

}  // namespace

bool TextUtil::IsNullOrWhiteSpace(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, length] = DecodeAt(text, i);
        const bool space = (c >= 0x09 && c <= 0x0D) || c == 0x20 || IsUnicodeSpace(c);
        if (!space) return false;
        i += length;
    }
    return true;
}

bool TextUtil::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Sizes must match first, since std::equal reads as many bytes from b as a has.
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

bool TextUtil::EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    // The size test also keeps the unsigned subtraction from wrapping.
    return suffix.size() <= text.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string TextUtil::ToLowerInvariant(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), FoldAscii);
    return out;
}

}  // namespace orvane
