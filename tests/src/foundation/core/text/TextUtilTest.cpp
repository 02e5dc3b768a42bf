/*
 * Pins which code points count as white space, and builds on that to say when a UTF-8 text is
 * blank. Absent and empty texts are blank, and one code point that is not white space is enough to
 * make a text non-blank.
 */
#include "foundation/core/text/TextUtil.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace orvane {
namespace {

TEST(TextUtilTest, WhiteSpaceIsTheUnicodeSeparatorsAndTheSpaceControls) {
    for (char32_t c : {U'\t', U'\n', U'\v', U'\f', U'\r', U' ', U'\u0085', U'\u00A0', U'\u1680', U'\u2000', U'\u200A',
                       U'\u2028', U'\u2029', U'\u202F', U'\u205F', U'\u3000'})
        EXPECT_TRUE(TextUtil::IsWhiteSpace(c)) << static_cast<std::uint32_t>(c);
    for (char32_t c : {U'\b', U'\x0E', U'a', U'\u180E', U'\u200B', U'\uFEFF', U'\uFFFD'})
        EXPECT_FALSE(TextUtil::IsWhiteSpace(c)) << static_cast<std::uint32_t>(c);
}

TEST(TextUtilTest, BlankTextsInUtf8) {
    struct Case {
        std::optional<std::string> text;
        bool blank;
    };
    // Bytes that do not decode are not white space, so a truncated or overlong space makes the
    // text non-blank, while "\xC2\x85" is well-formed U+0085. The NUL case passes its length,
    // since a plain literal would end up empty.
    const Case cases[] = {
        {std::nullopt, true},
        {"", true},
        {" \t\r\n", true},
        {"\u3000", true},
        {"\u00A0 \u2029", true},
        {"\xC2\x85", true},
        {"a", false},
        {" \u3000x", false},
        {"\u200B", false},
        {"\xC2", false},          // cut short
        {"\xC0\xA0", false},      // an overlong space
        {"\xE3\x80", false},      // U+3000 cut short
        {"\xED\xA0\x80", false},  // a surrogate
        {"\xF4\x90\x80\x80", false},
        {std::string("\0", 1), false},
    };
    for (const Case& c : cases) EXPECT_EQ(TextUtil::IsNullOrWhiteSpace(c.text), c.blank) << c.text.value_or("(none)");
}

}  // namespace
}  // namespace orvane
