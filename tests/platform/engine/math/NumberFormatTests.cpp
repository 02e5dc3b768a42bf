/*
 * Checks fixed-point text for floats and doubles, including the non-finite names and the exception
 * for a negative number of decimals.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/NumberFormat.h"

using engine::FormatFixed;

TEST(NumberFormat, FixedRoundsSevenDigitsHalfAwayFromZero)
{
    // The value is first taken to seven significant digits, then rounded. 2.675f is stored
    // slightly below 2.675, yet becomes 2.675000 and so 2.68; 123456789 becomes 123456800. A
    // result that rounds to zero loses its minus sign.
    const struct {
        float value;
        int decimals;
        const char* text;
    } cases[] = {
        {0.125f, 2, "0.13"},       {-0.125f, 2, "-0.13"},     {2.675f, 2, "2.68"},    {1.005f, 2, "1.01"},
        {0.0f, 2, "0.00"},         {-0.0f, 2, "0.00"},        {-0.001f, 2, "0.00"},   {9.995f, 2, "10.00"},
        {99.5f, 0, "100"},         {0.5f, 0, "1"},            {1234567.0f, 2, "1234567.00"},
        {123456789.0f, 1, "123456800.0"}, {0.000123f, 5, "0.00012"}, {0.000126f, 4, "0.0001"},
        {1.0f, 5, "1.00000"},      {0.70710677f, 5, "0.70711"}, {3.0f, 1, "3.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatFixed(c.value, c.decimals), c.text) << c.value;
    EXPECT_EQ(FormatFixed(std::numeric_limits<float>::quiet_NaN(), 2), "NaN");
    EXPECT_EQ(FormatFixed(-std::numeric_limits<float>::infinity(), 2), "-Infinity");
    EXPECT_EQ(FormatFixed(0.125, 2), "0.13");
    EXPECT_EQ(FormatFixed(1.0000000000000002, 2), "1.00");
    EXPECT_THROW(FormatFixed(1.0f, -1), std::invalid_argument);
}
