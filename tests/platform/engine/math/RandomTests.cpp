/*
 * Checks the ranges and repeatability of the random generator. Its state is static and shared by
 * all callers, so the tests that draw numbers seed it first with InitState. Sequences are compared
 * by reseeding, or by saving the state and setting it back.
 */
#include <limits>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "engine/math/Random.h"

using engine::Random;

TEST(Random, IntRangeExcludesMaxAndCoversTheRest)
{
    Random::InitState(42);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int r = Random::Range(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LT(r, 3);
        seen.insert(r);
    }
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    // A range one wide has a single possible result, since the upper bound is left out.
    for (int i = 0; i < 100; ++i) ASSERT_EQ(Random::Range(1, 2), 1);
    // The width of this range does not fit in an int, so the subtraction inside must not be done
    // in signed 32-bit arithmetic.
    const int wide = Random::Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
}

// When max is not above min the result is min, even for reversed bounds such as (5, 2). The state
// stays as it was, so an empty range does not shift later numbers.
TEST(Random, EmptyIntRangeGivesMinWithoutDrawing)
{
    Random::InitState(7);
    const Random::State before = Random::state();
    const struct {
        int min;
        int max;
    } cases[] = {{0, 0}, {5, 5}, {5, 2}, {-1, -3}};
    for (const auto& c : cases) EXPECT_EQ(Random::Range(c.min, c.max), c.min);
    EXPECT_EQ(Random::state(), before);
}

TEST(Random, FloatRangeIncludesBothEnds)
{
    // 23 bits of state per draw: over a few million draws of a seeded run both ends appear.
    Random::InitState(1);
    bool sawMin = false;
    bool sawMax = false;
    // Stops as soon as both ends have been seen; the limit just bounds a failing run.
    for (int i = 0; i < 40'000'000 && !(sawMin && sawMax); ++i) {
        const float r = Random::Range(0.1f, 0.3f);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 0.3f);
        sawMin = sawMin || r == 0.1f;
        sawMax = sawMax || r == 0.3f;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMax);
}

TEST(Random, SameSeedSameSequence)
{
    // Mixes float, int and sphere draws, so a change in how much state any of them consumes shows
    // up in the values after it.
    auto draw = [] {
        std::vector<float> out;
        for (int i = 0; i < 20; ++i) {
            out.push_back(Random::value());
            out.push_back(static_cast<float>(Random::Range(0, 1000)));
            out.push_back(Random::onUnitSphere().x);
        }
        return out;
    };
    Random::InitState(1234);
    const auto first = draw();
    Random::InitState(1234);
    EXPECT_EQ(draw(), first);
    Random::InitState(1235);
    EXPECT_NE(draw(), first);

    Random::InitState(99);
    const Random::State saved = Random::state();
    const float a = Random::value();
    Random::set_state(saved);
    EXPECT_EQ(Random::value(), a);
}

TEST(Random, StartsAsSeedZero)
{
    // This test runs in its own process, so nothing has drawn yet.
    const Random::State start = Random::state();
    Random::InitState(0);
    EXPECT_EQ(Random::state(), start);
}

TEST(Random, GeometricDraws)
{
    Random::InitState(5);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_LE(Random::insideUnitCircle().sqrMagnitude(), 1.0f + 1e-5f);
        ASSERT_LE(Random::insideUnitSphere().sqrMagnitude(), 1.0f + 1e-5f);
        ASSERT_NEAR(Random::onUnitSphere().magnitude(), 1.0f, 1e-5f);
        const engine::Quaternion q = Random::rotationUniform();
        ASSERT_NEAR(engine::Quaternion::Dot(q, q), 1.0f, 1e-5f);
        const engine::Quaternion r = Random::rotation();
        ASSERT_NEAR(engine::Quaternion::Dot(r, r), 1.0f, 1e-5f);
        // Saturation and value are fixed at 1 and the hue is free, so the largest channel must be
        // 1.
        const engine::Color c = Random::ColorHSV(0, 1, 1, 1, 1, 1);
        ASSERT_FLOAT_EQ(c.maxColorComponent(), 1.0f);
        ASSERT_EQ(c.a, 1.0f);
    }
}
