#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// Character tests on UTF-8 text.
class TextUtil {
public:
    using Text = std::optional<std::string_view>;

    // The platform's white-space characters: the Unicode space, line and paragraph separators, the
    // controls U+0009 to U+000D and U+0085. A zero-width space (U+200B) is none.
    static bool IsWhiteSpace(char32_t c);

    // True for an absent or empty text and for one of white space only. A malformed UTF-8 sequence
    // reads as a replacement character, so it is no white space.
    static bool IsNullOrWhiteSpace(Text text);

    // Ordinal comparison ignoring the case of ASCII letters (keys, labels and asset names are ASCII).
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    // Whether text ends with suffix, ignoring the case of ASCII letters (an empty suffix always does).
    static bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
    // The text without the ASCII white space (space, U+0009 to U+000D) at both ends.
    static std::string_view TrimAscii(std::string_view text);
    // The text with its ASCII letters lower-cased.
    static std::string ToLowerInvariant(std::string_view text);
};

}  // namespace orvane
