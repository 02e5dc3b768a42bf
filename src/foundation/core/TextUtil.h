#pragma once

#include <optional>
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
};

}  // namespace orvane
