/*
 * Pins the edge cases of the engine's scalar maths: ties, out-of-range conversions, empty ranges,
 * angles that wrap, and smoothing over many frames. Exact comparison is used where the result must
 * be exact, and a tolerance where rounding can enter.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/math/Mathf.h"

using engine::Mathf;

TEST(Mathf, RoundHalvesToEven)
{
    // The last entries catch rounding done as floor(x + 0.5): in float arithmetic 0.49999997 + 0.5
    // becomes 1, and 8388609 + 0.5 becomes 8388610.
    const struct {
        float in;
        float out;
    } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {-2.5f, -2},
                 {0.49999997f, 0}, {1.4f, 1}, {1.6f, 2}, {-1.6f, -2}, {8388609.0f, 8388609.0f}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::Round(c.in), c.out) << c.in;
        EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.out)) << c.in;
    }
}

TEST(Mathf, IntConversionsOfOutOfRangeValues)
{
    EXPECT_EQ(Mathf::FloorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::CeilToInt(-0.5f), 0);
    // NaN and values beyond the int range, such as 3e9, convert to the smallest int. That int has
    // no positive counterpart, so Abs throws for it.
    EXPECT_EQ(Mathf::RoundToInt(std::numeric_limits<float>::quiet_NaN()), std::numeric_limits<int>::min());
    EXPECT_EQ(Mathf::FloorToInt(3e9f), std::numeric_limits<int>::min());
    EXPECT_THROW(Mathf::Abs(std::numeric_limits<int32_t>::min()), std::out_of_range);
}

TEST(Mathf, ApproximatelyIsRelative)
{
    EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0000005f));
    EXPECT_FALSE(Mathf::Approximately(1.0f, 1.000002f));
    // The allowed gap grows with the values: 0.5 passes at a million, while 0.000002 is too much
    // at 1.
    EXPECT_TRUE(Mathf::Approximately(1000000.0f, 1000000.5f));
    EXPECT_TRUE(Mathf::Approximately(0.0f, 0.0f));
    EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-40f));
    EXPECT_EQ(Mathf::Epsilon, std::numeric_limits<float>::denorm_min());
}

TEST(Mathf, ScalarHelpers)
{
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-2.0f), -1.0f);
    EXPECT_EQ(Mathf::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Mathf::Clamp01(-1.0f), 0.0f);
    EXPECT_EQ(Mathf::Min({3.0f, -1.0f, 2.0f}), -1.0f);
    EXPECT_EQ(Mathf::Max({3, 7, 2}), 7);
    EXPECT_EQ(Mathf::Max(std::initializer_list<float>{}), 0.0f);
    // Equal ends would mean dividing by zero; the result is 0 instead.
    EXPECT_EQ(Mathf::InverseLerp(2, 2, 5), 0.0f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 2.5f), 0.25f);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
    // 4 goes up to 3 and then 1 back down, giving 2.
    EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    // Halfway along the short way of 20 degrees: 350 + 10. The result is not wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350.0f, 10.0f, 0.5f), 360.0f);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.5f), 5.0f);
    EXPECT_FLOAT_EQ(Mathf::Log(8.0f, 2.0f), 3.0f);
}

TEST(Mathf, PowersOfTwo)
{
    // 5 is nearer to 4 than to 8. 3 and 6 lie midway between two powers and take the upper one.
    // Zero and negative input gives 0.
    const struct {
        int in;
        bool isPower;
        int next;
        int closest;
    } cases[] = {{0, false, 0, 0}, {1, true, 1, 1}, {3, false, 4, 4}, {5, false, 8, 4},
                 {6, false, 8, 8}, {64, true, 64, 64}, {-4, false, 0, 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(Mathf::IsPowerOfTwo(c.in), c.isPower) << c.in;
        EXPECT_EQ(Mathf::NextPowerOfTwo(c.in), c.next) << c.in;
        EXPECT_EQ(Mathf::ClosestPowerOfTwo(c.in), c.closest) << c.in;
    }
}

TEST(Mathf, SmoothDampSettlesOnTarget)
{
    float value = 0.0f;
    float velocity = 0.0f;
    // 600 frames are ten seconds, far longer than the smoothing time of 0.2 s, and the value must
    // not pass the target on the way.
    for (int i = 0; i < 600; ++i) {
        value = Mathf::SmoothDamp(value, 5.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f);
        ASSERT_LE(value, 5.0f);
    }
    EXPECT_NEAR(value, 5.0f, 1e-4f);
    // A zero frame time at the target leaves a finite velocity.
    velocity = 0.0f;
    EXPECT_EQ(Mathf::SmoothDamp(5.0f, 5.0f, velocity, 0.2f, Mathf::Infinity, 0.0f), 5.0f);
    EXPECT_EQ(velocity, 0.0f);
    // The angle variant takes the short way round.
    velocity = 0.0f;
    // The short way from 350 to 10 leads up through 360, so the angle rises although the target is
    // the smaller number.
    EXPECT_GT(Mathf::SmoothDampAngle(350.0f, 10.0f, velocity, 0.2f, Mathf::Infinity, 1.0f / 60.0f), 350.0f);
}

TEST(Mathf, PerlinNoiseIsDeterministicAndInRange)
{
    EXPECT_FLOAT_EQ(Mathf::PerlinNoise(3.0f, 7.0f), 0.5f);
    float lo = 1.0f;
    float hi = 0.0f;
    for (int i = 0; i < 2000; ++i) {
        // x runs from -100 to about 246, so negative coordinates are covered too.
        const float x = i * 0.173f - 100.0f;
        const float y = i * 0.0917f + 0.3f;
        const float n = Mathf::PerlinNoise(x, y);
        ASSERT_GE(n, 0.0f);
        ASSERT_LE(n, 1.0f);
        ASSERT_EQ(n, Mathf::PerlinNoise(x, y));
        // lo and hi start at opposite ends, so the samples set both. The checks after the loop
        // reject noise that stays near 0.5.
        lo = Mathf::Min(lo, n);
        hi = Mathf::Max(hi, n);
    }
    EXPECT_LT(lo, 0.3f);
    EXPECT_GT(hi, 0.7f);
    EXPECT_EQ(Mathf::PerlinNoise(std::nanf(""), 1.0f), 0.5f);
}

TEST(Mathf, GammaCurvesInvertEachOther)
{
    // The list includes 0, values in the curve's straight part near black, and 2, which must come
    // back unclamped.
    for (float v : {0.0f, 0.002f, 0.04f, 0.2f, 0.5f, 0.9f, 1.0f, 2.0f}) {
        EXPECT_NEAR(Mathf::LinearToGammaSpace(Mathf::GammaToLinearSpace(v)), v, 1e-4f) << v;
    }
    // This is the sRGB curve; a plain power of 2.2 would give about 0.2176.
    EXPECT_NEAR(Mathf::GammaToLinearSpace(0.5f), 0.2140411f, 1e-5f);
}
