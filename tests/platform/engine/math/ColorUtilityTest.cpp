// HTML colour texts: the four hex forms, either case, and the texts that are refused.
#include "engine/math/ColorUtility.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace color_utility_test {

using engine::Color;
using engine::ColorUtility;

TEST(ColorUtilityTest, ParsesTheFourHexForms) {
    struct Case {
        std::string text;
        Color expected;
    };
    // In the short forms a digit is doubled: 8 becomes 88 in hex, which is 136. In the long forms
    // 64 is 100 and 80 is 128. Without alpha digits the colour is opaque.
    const std::vector<Case> cases = {
        {"#fff", {1.0f, 1.0f, 1.0f, 1.0f}},
        {"#F008", {1.0f, 0.0f, 0.0f, 136.0f / 255.0f}},
        {"#646464", {100.0f / 255.0f, 100.0f / 255.0f, 100.0f / 255.0f, 1.0f}},
        {"#00Ff0080", {0.0f, 1.0f, 0.0f, 128.0f / 255.0f}},
    };
    for (const Case& c : cases) {
        Color colour;
        ASSERT_TRUE(ColorUtility::TryParseHtmlString(c.text, colour)) << c.text;
        EXPECT_FLOAT_EQ(colour.r, c.expected.r) << c.text;
        EXPECT_FLOAT_EQ(colour.g, c.expected.g) << c.text;
        EXPECT_FLOAT_EQ(colour.b, c.expected.b) << c.text;
        EXPECT_FLOAT_EQ(colour.a, c.expected.a) << c.text;
    }
}

TEST(ColorUtilityTest, RefusesOtherTextsAndLeavesTheColour) {
    // The texts have no #, a wrong number of digits, or the right number with a letter outside a
    // to f.
    for (const std::string text : {"", "#", "646464", "#12", "#12345", "#1234567", "#12345678a", "#ggg", "#64646z"}) {
        // The starting colour is an unusual one, so a refused text that still wrote a default or a
        // partial result would show.
        Color colour{0.25f, 0.5f, 0.75f, 1.0f};
        EXPECT_FALSE(ColorUtility::TryParseHtmlString(text, colour)) << text;
        EXPECT_EQ(colour, Color(0.25f, 0.5f, 0.75f, 1.0f)) << text;
    }
}

}  // namespace color_utility_test
