/*
 * Pins how text becomes integers and floating-point numbers, mostly by running tables of inputs
 * through the parser. The converting forms fold absent and unparsable text into one fallback,
 * while the TryParse forms return false for both and tell them apart by the value they leave
 * behind. The floating-point table runs under a changed process locale, so that test has to put
 * the locale back at its end.
 */
#include "foundation/core/text/ParseUtil.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <optional>
#include <string>

namespace orvane {
namespace {

TEST(ParseUtilTest, ToIntTakesTrimmedSignedDigitsElseFallback) {
    struct Case {
        std::optional<std::string> text;
        int32_t expected;
    };
    const Case cases[] = {
        {std::nullopt, 7}, {"", 7},      {" 42 ", 42},  {"4x", 7},     {"\t-15\n", -15}, {"+8", 8},
        {"- 5", 7},        {"5-", 7},    {"1.0", 7},    {"1,000", 7},  {"2147483647", 2147483647},
        {"2147483648", 7}, {"-2147483648", std::numeric_limits<int32_t>::min()}, {"-", 7},
    };
    for (const auto& c : cases) {
        // Keeps an absent case absent, so the nullopt row and the empty-string row reach ToInt as
        // two different inputs.
        ParseUtil::Text text = c.text ? ParseUtil::Text(*c.text) : std::nullopt;
        EXPECT_EQ(ParseUtil::ToInt(text, 7), c.expected) << c.text.value_or("<absent>");
    }
    EXPECT_EQ(ParseUtil::ToLong("9223372036854775807", 0), std::numeric_limits<int64_t>::max());
    // One past the largest int64_t gives the fallback, not a wrapped or clamped number.
    EXPECT_EQ(ParseUtil::ToLong("9223372036854775808", -1), -1);
}

TEST(ParseUtilTest, TryParseSeparatesAbsentFromUnparsable) {
    int32_t i = 99;
    EXPECT_FALSE(ParseUtil::TryParseInt("4x", i, 5));
    // Unparsable text writes 0 and ignores the fallback 5; absent text below writes the 5.
    EXPECT_EQ(i, 0);
    EXPECT_FALSE(ParseUtil::TryParseInt(std::nullopt, i, 5));
    EXPECT_EQ(i, 5);
    EXPECT_TRUE(ParseUtil::TryParseInt(" -3", i, 5));
    EXPECT_EQ(i, -3);

    int64_t l = 99;
    EXPECT_FALSE(ParseUtil::TryParseLong(std::nullopt, l, -1));
    EXPECT_EQ(l, -1);
    EXPECT_TRUE(ParseUtil::TryParseLong("123456789012", l, -1));
    EXPECT_EQ(l, 123456789012);

    double d = 99;
    // Empty text is present but unparsable, so d becomes 0.0 and not 1.5.
    EXPECT_FALSE(ParseUtil::TryParseDouble("", d, 1.5));
    EXPECT_EQ(d, 0.0);
    EXPECT_FALSE(ParseUtil::TryParseDouble(std::nullopt, d, 1.5));
    EXPECT_EQ(d, 1.5);
}

TEST(ParseUtilTest, FloatsUseInvariantNumberStyle) {
    // A locale with a decimal comma must not change the result.
    const std::string previous = std::setlocale(LC_ALL, nullptr);
    // The old name is held in a string because this call may overwrite the buffer that setlocale
    // returned.
    std::setlocale(LC_ALL, "de_DE.UTF-8");

    struct Case {
        const char* text;
        bool ok;
        double expected;
    };
    // Commas are dropped among the integer digits, so "1,,2" gives 12, but one that leads or
    // follows the point fails. A sign may stand before or after the number, not both; a space may
    // come before a trailing sign but not after a leading one.
    const Case cases[] = {
        {"1,234.5", true, 1234.5}, {"-2.5", true, -2.5}, {"2.5-", true, -2.5},  {" +3 ", true, 3.0},
        {"2.5 -", true, -2.5},     {".5", true, 0.5},    {"5.", true, 5.0},     {"1,,2", true, 12.0},
        {"1e3", false, 0},         {",5", false, 0},     {".", false, 0},       {"-2.5-", false, 0},
        {"- 2.5", false, 0},       {"1.2.3", false, 0},  {"1.5,0", false, 0},   {"0x1A", false, 0},
        {"$5", false, 0},          {"", false, 0},
    };
    for (const auto& c : cases) {
        // Starting at 99 with a fallback of 1 shows that a failed parse really writes 0.
        float f = 99;
        double d = 99;
        EXPECT_EQ(ParseUtil::TryParseFloat(c.text, f, 1), c.ok) << c.text;
        EXPECT_EQ(ParseUtil::TryParseDouble(c.text, d, 1), c.ok) << c.text;
        EXPECT_EQ(f, static_cast<float>(c.expected)) << c.text;
        EXPECT_EQ(d, c.expected) << c.text;
    }
    std::setlocale(LC_ALL, previous.c_str());
}

TEST(ParseUtilTest, FloatConversionsFallBackToTheIntegerFallback) {
    EXPECT_EQ(ParseUtil::ToFloat("abc", 3), 3.0f);
    EXPECT_EQ(ParseUtil::ToFloat(std::nullopt, -2), -2.0f);
    EXPECT_EQ(ParseUtil::ToDouble("0.1", 3), 0.1);
    EXPECT_EQ(ParseUtil::ToFloat("0.1", 3), 0.1f) << "rounded once, to float";
    // Fifty nines are about 1e50, past the float limit of about 3.4e38; the 1e-61 below is too
    // small for a float and still counts as parsed.
    EXPECT_EQ(ParseUtil::ToFloat(std::string(50, '9'), 3), 3.0f) << "overflow fails";
    EXPECT_EQ(ParseUtil::ToFloat("0." + std::string(60, '0') + "1", 3), 0.0f) << "underflow rounds to zero";
}

}  // namespace
}  // namespace orvane
