/*
 * Checks the float and integer vector types, above all where they depart from plain component
 * arithmetic: tolerant equality, a cut-off for normalising short vectors, and rounding. EXPECT_EQ
 * on float vectors therefore accepts tiny errors, and where an exact value matters the tests
 * compare single components. Later tests cover angles, movement towards a target, and use as keys
 * in hash sets.
 */
#include <unordered_set>

#include <gtest/gtest.h>

#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"

using namespace engine;

TEST(Vector, EqualityIsSquaredDistanceBelowThreshold)
{
    // Squared differences of 9e-11 are equal, 1.1e-10 are not.
    const float near = std::sqrt(9e-11f);
    // As distances these are about 9.5e-6 and 1.05e-5, on either side of the limit of 1e-5.
    const float far = std::sqrt(1.1e-10f);
    EXPECT_EQ(Vector3(1, 2, 3), Vector3(1 + near, 2, 3));
    EXPECT_NE(Vector3(1, 2, 3), Vector3(1 + far, 2, 3));
    EXPECT_EQ(Vector2(0, 0), Vector2(0, near));
    EXPECT_NE(Vector2(0, 0), Vector2(0, far));
    EXPECT_EQ(Vector4(0, 0, 0, 0), Vector4(0, 0, 0, near));
    EXPECT_NE(Vector4(0, 0, 0, 0), Vector4(0, 0, 0, far));
}

TEST(Vector, NormalisingATinyVectorGivesZero)
{
    const struct {
        float length;
        bool zero;
    } cases[] = {{1e-5f, true}, {0.9e-5f, true}, {0.0f, true}, {1.1e-5f, false}, {5.0f, false}};
    // The limit itself still gives zero, and 1.1e-5 is already scaled up to length 1. The rule is
    // the same for two, three and four components.
    for (const auto& c : cases) {
        const Vector3 v3 = Vector3(c.length, 0, 0).normalized();
        const Vector2 v2 = Vector2(0, c.length).normalized();
        const Vector4 v4 = Vector4(0, 0, 0, c.length).normalized();
        EXPECT_EQ(v3.x, c.zero ? 0.0f : 1.0f) << c.length;
        EXPECT_EQ(v2.y, c.zero ? 0.0f : 1.0f) << c.length;
        EXPECT_EQ(v4.w, c.zero ? 0.0f : 1.0f) << c.length;
    }
    Vector3 v(3, 0, 4);
    v.Normalize();
    EXPECT_FLOAT_EQ(v.z, 0.8f);
}

TEST(Vector, ConversionsAndIndexing)
{
    // Converting up fills z with 0, and converting down drops it without a cast, so mixed
    // expressions can lose z silently.
    const Vector3 fromV2 = Vector2(1, 2);
    EXPECT_EQ(fromV2.z, 0.0f);
    const Vector2 fromV3 = Vector3(1, 2, 3);
    EXPECT_EQ(fromV3, Vector2(1, 2));
    EXPECT_EQ(Vector3(1, 2).z, 0.0f);
    Vector3 v(1, 2, 3);
    v[2] = 7;
    EXPECT_EQ(v.z, 7.0f);
    EXPECT_THROW((void)v[3], std::out_of_range);
    EXPECT_THROW((void)Vector2()[-1], std::out_of_range);
    EXPECT_THROW((void)Vector4()[4], std::out_of_range);
}

TEST(Vector, ToStringUsesTwoDecimals)
{
    EXPECT_EQ(Vector3(1, 2, 3).ToString(), "(1.00, 2.00, 3.00)");
    // 0.125 is exactly representable and rounds away from zero to 0.13, not to the even digit
    // 0.12.
    EXPECT_EQ(Vector2(0.125f, -1.5f).ToString(), "(0.13, -1.50)");
    EXPECT_EQ(Vector3(-0.001f, 0, 0).ToString(), "(0.00, 0.00, 0.00)");
    EXPECT_EQ(Vector4(1, 2, 3, 4.567f).ToString(), "(1.00, 2.00, 3.00, 4.57)");
    EXPECT_EQ(Vector3Int(1, -2, 3).ToString(), "(1, -2, 3)");
}

TEST(Vector, Geometry)
{
    EXPECT_EQ(Vector3::Cross(Vector3::right(), Vector3::up()), Vector3::forward());
    EXPECT_FLOAT_EQ(Vector3::Angle(Vector3::right(), Vector3::up()), 90.0f);
    // A zero vector has no direction; the angle is defined as 0 so that no division by its length
    // can produce NaN.
    EXPECT_EQ(Vector3::Angle(Vector3::zero(), Vector3::up()), 0.0f);
    // The sign is that of the cross product measured along the third argument, so swapping the two
    // vectors gives -90.
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::forward(), Vector3::right(), Vector3::up()), 90.0f);
    EXPECT_FLOAT_EQ(Vector3::SignedAngle(Vector3::right(), Vector3::forward(), Vector3::up()), -90.0f);
    EXPECT_FLOAT_EQ(Vector2::SignedAngle(Vector2::right(), Vector2::up()), 90.0f);
    EXPECT_EQ(Vector3::Project({3, 4, 0}, {2, 0, 0}), Vector3(3, 0, 0));
    EXPECT_EQ(Vector3::Project({3, 4, 0}, Vector3::zero()), Vector3::zero());
    EXPECT_EQ(Vector3::ProjectOnPlane({3, 4, 5}, Vector3::up()), Vector3(3, 0, 5));
    EXPECT_EQ(Vector3::Reflect({1, -1, 0}, Vector3::up()), Vector3(1, 1, 0));
    EXPECT_EQ(Vector2::Perpendicular({1, 0}), Vector2(0, 1));
    EXPECT_EQ(Vector3::ClampMagnitude({0, 10, 0}, 2), Vector3(0, 2, 0));
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
    // The step of 3 is longer than the distance of 1, so the result is the target and not a point
    // beyond it.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), Vector3(1, 0, 0));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 2), Vector3(10, 0, 0));
    EXPECT_EQ(Vector3::LerpUnclamped({0, 0, 0}, {10, 0, 0}, 2), Vector3(20, 0, 0));
}

TEST(Vector, SphericalMotion)
{
    // Direction and length are interpolated separately: halfway between lengths 1 and 3 is 2,
    // pointing at 45 degrees.
    EXPECT_EQ(Vector3::Slerp(Vector3::right(), Vector3::forward() * 3, 0.5f),
              Vector3(1, 0, 1).normalized() * 2);
    // Opposite directions still turn through a half circle.
    const Vector3 half = Vector3::Slerp(Vector3::right(), Vector3::left(), 0.5f);
    // The axis of a half turn is not unique, so the test checks just the length and the right
    // angle, not a particular direction.
    EXPECT_NEAR(half.magnitude(), 1.0f, 1e-5f);
    EXPECT_NEAR(Vector3::Dot(half, Vector3::right()), 0.0f, 1e-5f);
    // The angle and the length have separate limits: the direction turns by 45 of the 90 degrees,
    // and the length grows from 1 by at most 0.5 to 1.5.
    const Vector3 turned = Vector3::RotateTowards(Vector3::right(), Vector3::forward() * 2, Mathf::PI / 4, 0.5f);
    EXPECT_EQ(turned, Vector3(1, 0, 1).normalized() * 1.5f);
    EXPECT_EQ(Vector3::RotateTowards(Vector3::right(), Vector3::forward(), 10, 10), Vector3::forward());
}

TEST(Vector, SmoothDampReachesTargetWithoutOvershoot)
{
    Vector3 position;
    Vector3 velocity;
    const Vector3 target(10, 0, 0);
    for (int i = 0; i < 600; ++i) {
        // The velocity is passed by reference and carries over between calls, so a caller must
        // keep it for as long as the motion lasts. 600 steps of 1/60 s make 10 s, far longer than
        // the smoothing time of 0.3 s.
        position = Vector3::SmoothDamp(position, target, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        // Checked on every step, since an overshoot that swings back would not show in the final
        // position.
        ASSERT_LE(position.x, target.x);
    }
    EXPECT_EQ(position, target);
}

TEST(VectorInt, ArithmeticRoundingAndHashing)
{
    EXPECT_EQ(Vector2Int(1, 2) + Vector2Int(3, 4), Vector2Int(4, 6));
    EXPECT_EQ(Vector3Int(1, 2, 3) * 2, Vector3Int(2, 4, 6));
    // Division truncates towards zero as in C++, so -7 / 2 is -3, whereas FloorToInt goes down to
    // the next lower integer.
    EXPECT_EQ(Vector3Int(-7, 7, 0) / 2, Vector3Int(-3, 3, 0));
    EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 1.5f}), Vector2Int(-1, 1));
    EXPECT_EQ(Vector2Int::CeilToInt({-0.5f, 1.5f}), Vector2Int(0, 2));
    // Halves go to the even neighbour: 0.5 to 0, 1.5 to 2 and -2.5 to -2.
    EXPECT_EQ(Vector3Int::RoundToInt({0.5f, 1.5f, -2.5f}), Vector3Int(0, 2, -2));
    const Vector3 asFloat = Vector3Int(1, 2, 3);
    EXPECT_EQ(asFloat, Vector3(1, 2, 3));
    EXPECT_EQ(static_cast<Vector2Int>(Vector3Int(1, 2, 3)), Vector2Int(1, 2));
    EXPECT_FLOAT_EQ(Vector2Int::Distance({0, 0}, {3, 4}), 5.0f);
    Vector2Int clamped(10, -10);
    clamped.Clamp({0, 0}, {5, 5});
    EXPECT_EQ(clamped, Vector2Int(5, 0));

    std::unordered_set<Vector2Int> cells2;
    std::unordered_set<Vector3Int> cells3;
    // The 10 by 10 grid includes negative coordinates and has no duplicates, so a size below 100
    // would mean that distinct cells compared equal.
    for (int x = -5; x < 5; ++x)
        for (int y = -5; y < 5; ++y) {
            cells2.insert({x, y});
            cells3.insert({x, y, x * y});
        }
    EXPECT_EQ(cells2.size(), 100u);
    EXPECT_EQ(cells3.size(), 100u);
    EXPECT_TRUE(cells2.contains({-5, 4}));
    EXPECT_TRUE(cells3.contains({-5, 4, -20}));
}

TEST(Vector, HashCodeIgnoresTheSignOfZero)
{
    // 0.0 and -0.0 compare equal, so they must hash alike or a lookup in a hash container could
    // miss an equal key.
    EXPECT_EQ(Vector3(0.0f, -0.0f, 0.0f).GetHashCode(), Vector3::zero().GetHashCode());
    EXPECT_EQ(Vector3(1, 2, 3).GetHashCode(), Vector3(1, 2, 3).GetHashCode());
    // The same components in another order should give another hash, which a plain sum or xor of
    // them would not.
    EXPECT_NE(Vector3(1, 2, 3).GetHashCode(), Vector3(3, 2, 1).GetHashCode());
}
