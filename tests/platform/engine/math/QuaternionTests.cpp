/*
 * Fixes the rotation conventions that other code depends on: angles in degrees, Euler order z, x,
 * y, and angles read back in the range 0 up to but not including 360. Most checks turn a rotation
 * into angles or apply it to a vector, because a quaternion and its negation describe the same
 * rotation while comparing as different. Where several angle triples fit one rotation, the tests
 * either name the expected triple or compare the rotations themselves.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "MathExpect.h"
#include "engine/math/Quaternion.h"

using engine::Quaternion;
using engine::Vector3;
using mathtest::ExpectNear;

namespace {

// Same rotation, either sign.
void ExpectSameRotation(Quaternion a, Quaternion b)
{
    // Unit quaternions for the same rotation have a dot product of 1 or -1, so the absolute value
    // accepts both signs.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, 1e-5f) << a.ToString() << " vs " << b.ToString();
}

}  // namespace

TEST(Quaternion, EulerReadsBackExactlyOnRightAngles)
{
    const Vector3 cases[] = {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, 270, 0}, {90, 0, 0}, {270, 0, 0},
                             {0, 0, 90}, {0, 0, 180}, {0, 0, 270}, {0, 45, 0}};
    for (const Vector3& e : cases) {
        const Vector3 back = Quaternion::Euler(e).eulerAngles();
        // Compared with EXPECT_EQ and not a tolerance: right angles have to come back without
        // rounding noise such as 89.99999.
        EXPECT_EQ(back.x, e.x) << e.ToString() << " -> " << back.ToString();
        EXPECT_EQ(back.y, e.y) << e.ToString() << " -> " << back.ToString();
        EXPECT_EQ(back.z, e.z) << e.ToString() << " -> " << back.ToString();
    }
}

TEST(Quaternion, EulerReadBackWrapsIntoZeroTo360)
{
    // Adding 360 to -1e-7 rounds to exactly 360 in a float, which lies outside the range, so that
    // case must read back as 0. -1e-4 is large enough to survive as 359.9999.
    const struct {
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {{0, -90, 0}, {0, 270, 0}},
        {{0, 360, 0}, {0, 0, 0}},
        {{0, 450, 0}, {0, 90, 0}},
        {{-30, 0, 0}, {330, 0, 0}},
        {{0, 0, -1e-7f}, {0, 0, 0}},
        {{0, -1e-4f, 0}, {0, 359.9999f, 0}},
        {{30, 60, 10}, {30, 60, 10}},
        {{180, 0, 0}, {0, 180, 180}},  // x reads back within [-90, 90]
    };
    for (const auto& c : cases) {
        const Vector3 back = Quaternion::Euler(c.in).eulerAngles();
        ExpectNear(back, c.out);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
    }
}

TEST(Quaternion, GimbalLockReadsBackTheSameRotation)
{
    // With x at 90 or 270, y and z turn about the same world axis and cannot be told apart. The
    // read-back puts the whole turn into y and sets z to 0: (90, 40, 20) is the same rotation as
    // (90, 20, 0).
    const Vector3 cases[] = {{90, 30, 0}, {90, 0, 30}, {90, 40, 20}, {270, 10, 50}, {-90, 0, 0}};
    for (const Vector3& e : cases) {
        const Quaternion q = Quaternion::Euler(e);
        const Vector3 back = q.eulerAngles();
        EXPECT_EQ(back.z, 0.0f) << e.ToString() << " -> " << back.ToString();
        ExpectSameRotation(Quaternion::Euler(back), q);
    }
    ExpectNear(Quaternion::Euler(90, 30, 0).eulerAngles(), {90, 30, 0});
}

TEST(Quaternion, EulerAppliesZThenXThenY)
{
    const Vector3 cases[] = {{10, 20, 30}, {-45, 120, 75}, {89, -170, 5}};
    for (const Vector3& e : cases) {
        // The rightmost factor acts on a vector first, so this product applies z, then x, then y.
        const Quaternion composed = Quaternion::AngleAxis(e.y, Vector3::up()) *
                                    Quaternion::AngleAxis(e.x, Vector3::right()) *
                                    Quaternion::AngleAxis(e.z, Vector3::forward());
        ExpectSameRotation(Quaternion::Euler(e), composed);
        ExpectNear(Quaternion::Euler(e).eulerAngles(), composed.eulerAngles(), 1e-3f);
    }
}

TEST(Quaternion, RotatesVectors)
{
    const struct {
        Quaternion q;
        Vector3 in;
        Vector3 out;
    } cases[] = {
        {Quaternion::Euler(0, 90, 0), Vector3::forward(), Vector3::right()},
        {Quaternion::Euler(90, 0, 0), Vector3::forward(), Vector3::down()},
        {Quaternion::Euler(0, 0, 90), Vector3::right(), Vector3::up()},
        {Quaternion::AngleAxis(180, Vector3::up()), {1, 2, 3}, {-1, 2, -3}},
        {Quaternion::identity(), {1, 2, 3}, {1, 2, 3}},
    };
    for (const auto& c : cases) ExpectNear(c.q * c.in, c.out);
}

TEST(Quaternion, LookAndFromToRotations)
{
    ExpectNear(Quaternion::LookRotation(Vector3::right()).eulerAngles(), {0, 90, 0});
    ExpectNear(Quaternion::LookRotation({1, 0, 1}) * Vector3::forward(), Vector3(1, 0, 1).normalized());
    // A zero direction has no heading to face, and gives the identity instead of NaN.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::zero()), Quaternion::identity());
    // Forward parallel to up still turns forward onto it.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());

    // The second pair is exactly opposite, where the cross product is zero and gives no axis. The
    // inputs need not be unit length, so both sides are normalised before comparing.
    const Vector3 pairs[][2] = {{{1, 0, 0}, {0, 1, 0}}, {{0, 0, 1}, {0, 0, -1}}, {{1, 2, 3}, {-3, 1, 0.5f}}};
    for (const auto& p : pairs) ExpectNear(Quaternion::FromToRotation(p[0], p[1]) * p[0].normalized(), p[1].normalized());
}

TEST(Quaternion, AngleAxisRoundTrip)
{
    const Quaternion q = Quaternion::AngleAxis(70, {1, 1, 0});
    float angle = 0;
    Vector3 axis;
    q.ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 70.0f, 1e-4f);
    ExpectNear(axis, Vector3(1, 1, 0).normalized());
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::zero()), Quaternion::identity());
}

TEST(Quaternion, InterpolationAndAngles)
{
    const Quaternion a = Quaternion::identity();
    const Quaternion b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, b), 90.0f, 1e-3f);
    ExpectNear(Quaternion::Slerp(a, b, 0.5f).eulerAngles(), {0, 45, 0});
    // Slerp clamps t to 1 and stops at 90 degrees, while SlerpUnclamped carries on to 180.
    ExpectNear(Quaternion::Slerp(a, b, 2.0f).eulerAngles(), {0, 90, 0});
    ExpectNear(Quaternion::SlerpUnclamped(a, b, 2.0f).eulerAngles(), {0, 180, 0});
    ExpectNear(Quaternion::Lerp(a, b, 0.5f).eulerAngles(), {0, 45, 0});
    ExpectNear(Quaternion::RotateTowards(a, b, 30).eulerAngles(), {0, 30, 0});
    // The 120 degree step exceeds the 90 degrees left, so the result is the target itself and does
    // not overshoot.
    EXPECT_EQ(Quaternion::RotateTowards(a, b, 120), b);
    ExpectNear((b * Quaternion::Inverse(b)).eulerAngles(), {0, 0, 0});
    // Slerp takes the short way even when the signs differ.
    const Quaternion negB(-b.x, -b.y, -b.z, -b.w);
    // Without a sign flip the halfway point would lie on the long arc, at y = 225 instead of 45.
    ExpectNear(Quaternion::Slerp(a, negB, 0.5f).eulerAngles(), {0, 45, 0});
}

TEST(Quaternion, EqualityUsesTheDotProduct)
{
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    // The tolerance sits on the dot product: 0.05 degrees lowers it by about 1e-7 and still counts
    // as equal, 1 degree lowers it by about 4e-5 and does not. The negated quaternion has a dot
    // product of -1, so it differs although it rotates the same way.
    EXPECT_EQ(q, Quaternion::Euler(10, 20, 30.05f));
    EXPECT_NE(q, Quaternion::Euler(10, 20, 31));
    EXPECT_NE(q, Quaternion(-q.x, -q.y, -q.z, -q.w));
    EXPECT_EQ(Quaternion::Normalize({0, 0, 0, 0}), Quaternion::identity());
    EXPECT_THROW((void)q[4], std::out_of_range);
}
