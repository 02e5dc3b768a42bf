#pragma once

#include <string>
#include <string_view>

namespace orvane {

// Text tests of the class library that keys and names rely on. Letter case is folded for ASCII
// letters only: keys, labels and asset names of the asset build are ASCII.
class TextUtil {
public:
    // True for an empty text or one made only of white space (ASCII and the Unicode space characters, as UTF-8).
    static bool IsNullOrWhiteSpace(std::string_view text);
    // Ordinal comparison ignoring the case of ASCII letters.
    static bool EqualsIgnoreCase(std::string_view a, std::string_view b);
    // Whether text ends with suffix, ignoring the case of ASCII letters (an empty suffix always does).
    static bool EndsWithIgnoreCase(std::string_view text, std::string_view suffix);
    // The text with its ASCII letters lower-cased.
    static std::string ToLowerInvariant(std::string_view text);
};

}  // namespace orvane
