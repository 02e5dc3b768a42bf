/*
 * Checks the ratio curve of CurveMath and the whole-number amounts worked out from it. The tests
 * push ratios through RatioCurveProduct, read back the factor it writes to its out parameter, and
 * compare the truncated results with sums done by hand.
 */
#include "foundation/character/CurveMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace orvane {
namespace {

// The curve is read at a / b * multiplier, so FactorAt(1, 1, point) lands on exactly `point`, even
// on a neighbouring float that no small fraction would give.
float FactorAt(int32_t a, int32_t b, float multiplier = 1.0f) {
    float ratio = 0.0f;
    float factor = 0.0f;
    CurveMath::RatioCurveProduct(a, b, multiplier, ratio, factor);
    return factor;
}

TEST(CurveMathTest, FactorIsExactAtTheBreakPoints) {
    struct Case {
        int32_t a, b;
        float factor;
    };
    const std::vector<Case> cases = {
        {1, 8, 0.1f},     // d = 0.125
        {-1, 1, 0.1f},    // a negative d
        {1, 1, 0.4f},     // d = 1
        {5, 2, 0.7f},     // d = 2.5
        {8, 1, 0.9f},     // d = 8
        {1000, 1, 0.9f},  // above 8
        {1, 0, 0.9f},     // an infinite d
        {0, 0, 0.9f},     // not a number
    };
    for (const auto& c : cases) EXPECT_EQ(FactorAt(c.a, c.b), c.factor) << c.a << "/" << c.b;
}

TEST(CurveMathTest, PiecesJoinContinuouslyInSinglePrecision) {
    for (float point : {0.125f, 1.0f, 2.5f, 8.0f}) {
        const float below = std::nextafter(point, 0.0f);
        const float above = std::nextafter(point, 100.0f);
        const float at = FactorAt(1, 1, point);
        EXPECT_NEAR(FactorAt(1, 1, below), at, 1e-6f) << point;
        EXPECT_NEAR(FactorAt(1, 1, above), at, 1e-6f) << point;
    }
    // d = 0.5: (1920/49 * 0.140625 + 10) * 0.01
    EXPECT_NEAR(FactorAt(1, 2), 0.15510204f, 1e-7f);
}

TEST(CurveMathTest, ApplyRatioCurveAddsTheTruncatedScaledAmount) {
    // 50 of 100 is a ratio of 0.5 with a factor near 0.155, so 7.755 is cut to 7 and added to 100.
    EXPECT_EQ(CurveMath::ApplyRatioCurve(100, 50, 100, 1.0f), 107);
    EXPECT_EQ(CurveMath::ApplyRatioCurve(0, 10, 0, 1.0f), 9) << "max 0: factor 0.9";
    EXPECT_EQ(CurveMath::ApplyRatioCurve(5, 0, 0, 1.0f), 5) << "0/0: factor 0.9 of nothing";
    // The multiplier counts twice here: 100 / 10 * 2 = 20 selects factor 0.9, and the amount is
    // 100 * 2 * 0.9 = 180.
    EXPECT_EQ(CurveMath::ApplyRatioCurve(10, 100, 10, 2.0f), 10 + 180);
    EXPECT_FLOAT_EQ(CurveMath::Percent(250.0f), 2.5f);
}

TEST(CurveMathTest, RatioCurveProductTruncatesTowardZero) {
    float ratio = 0.0f;
    float factor = 0.0f;
    EXPECT_EQ(CurveMath::RatioCurveProduct(-15, 1, 1.0f, ratio, factor), -1) << "-1.5 becomes -1";
    EXPECT_EQ(ratio, -15.0f);
    EXPECT_EQ(factor, 0.1f);
    EXPECT_EQ(CurveMath::RatioCurveProduct(-3, 1, 1.0f, ratio, factor), 0);
    // The multiplier changes only the ratio in this call: 4 / 2 * 0.5 = 1 gives 0.4, while the
    // product stays 4 * 2, so 3.2 becomes 3.
    EXPECT_EQ(CurveMath::RatioCurveProduct(4, 2, 0.5f, ratio, factor), static_cast<int32_t>(8.0f * 0.4f));
    EXPECT_EQ(ratio, 1.0f);
    EXPECT_EQ(CurveMath::ApplyRatioCurve(0, std::numeric_limits<int32_t>::max(), 1, 1e30f),
              std::numeric_limits<int32_t>::min())
        << "an amount out of range converts as the processor does, without undefined behaviour";
}

}  // namespace
}  // namespace orvane
