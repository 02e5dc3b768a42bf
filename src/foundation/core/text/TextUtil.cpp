/*
 * Tests and edits UTF-8 text at two levels. IsNullOrWhiteSpace decodes whole characters, while the
 * trimming, comparing and lower-casing work byte by byte. They change or fold only ASCII, so
 * multi-byte characters stay intact: their bytes are all 0x80 or above.
 */
#include "foundation/core/text/TextUtil.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace orvane {

namespace {

char FoldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

constexpr char32_t kReplacement = U'\uFFFD';

// Decodes the sequence at text[i] and moves i past it; a malformed one (bad lead or continuation
// byte, overlong form, surrogate, beyond U+10FFFF) gives the replacement character and one byte.
char32_t DecodeAt(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<std::uint8_t>(text[i]);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    std::size_t length = 0;
    char32_t c = 0;
    // The smallest code point that needs this length; a lower result is an overlong form. C0 80
    // decodes to 0, below 0x80, and is refused.
    char32_t minimum = 0;
    if ((lead & 0xE0) == 0xC0) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        ++i;
        return kReplacement;
    }
    // Tested before the continuation bytes are read, so a sequence cut off by the end is not read
    // past it.
    if (i + length > text.size()) {
        ++i;
        return kReplacement;
    }
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<std::uint8_t>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
            // Only the lead is skipped, so no valid byte is lost: E2 41 42 gives the replacement
            // character, then A and B.
            ++i;
            return kReplacement;
        }
        // Each continuation byte adds six bits: E3 80 80 goes from 3 to 0xC0 to 0x3000.
        c = (c << 6) | (next & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
        ++i;
        return kReplacement;
    }
    i += length;
    return c;
}

}  // namespace

bool TextUtil::IsWhiteSpace(char32_t c) {
    switch (c) {
        case U' ':
        case U'\u0085':
        case U'\u00A0':
        case U'\u1680':
        case U'\u2028':
        case U'\u2029':
        case U'\u202F':
        case U'\u205F':
        case U'\u3000':
            return true;
        default:
            return (c >= U'\t' && c <= U'\r') || (c >= U'\u2000' && c <= U'\u200A');
    }
}

bool TextUtil::IsNullOrWhiteSpace(Text text) {
    if (!text) return true;
    // DecodeAt moves i on by at least one byte, so the loop ends on malformed text too.
    for (std::size_t i = 0; i < text->size();)
        if (!IsWhiteSpace(DecodeAt(*text, i))) return false;
    return true;
}

std::string_view TextUtil::TrimAscii(std::string_view text) {
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

bool TextUtil::EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

bool TextUtil::EndsWithIgnoreCase(std::string_view text, std::string_view suffix) {
    // The size test comes first because the unsigned subtraction would wrap for a longer suffix.
    return suffix.size() <= text.size() && EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

std::string TextUtil::ToLowerInvariant(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), FoldAscii);
    return out;
}

}  // namespace orvane
