/*
 * Pins the small vector helpers behind the motor to exact values, above all at their thresholds
 * and for input without a usable direction. The calls are static and share no state; where a
 * helper also reports a length, it does so through the reference argument.
 */
#include <gtest/gtest.h>

#include "motor/MotorVectorMath.h"
#include "motor/PlaneMath.h"

#include "engine/Engine.h"

using namespace engine;
using orvane::MotorVectorMath;
using orvane::PlaneMath;

TEST(MotorVectorMath, LengthTestsAndLimits) {
    float length = -1;
    // Too short to have a direction: both the vector and the reported length become exactly 0,
    // replacing the -1 set above.
    EXPECT_TRUE(MotorVectorMath::NormalizeWithLength(Vector3(0.000001f, 0, 0), length) == Vector3::zero());
    EXPECT_EQ(length, 0.0f);
    EXPECT_TRUE(MotorVectorMath::NormalizeWithLength(Vector3(0, 3, 4), length) == Vector3(0, 0.6f, 0.8f));
    EXPECT_FLOAT_EQ(length, 5.0f);
    // 1.004 squared is 1.008, below 1.01; 1.006 squared is 1.012, above it.
    EXPECT_FALSE(MotorVectorMath::IsLongerThan(Vector3(1.004f, 0, 0), 1)) << "1% slack on the squared length";
    EXPECT_TRUE(MotorVectorMath::IsLongerThan(Vector3(1.006f, 0, 0), 1));
    EXPECT_TRUE(MotorVectorMath::IsZero(Vector3(0.000009f, 0, 0)));
    EXPECT_FALSE(MotorVectorMath::IsZero(Vector3(0.000011f, 0, 0)));
    EXPECT_TRUE(MotorVectorMath::IsNearlyZero(-1e-11f));
    EXPECT_FALSE(MotorVectorMath::IsNearlyZero(1e-9f));
    // The length reported is the one before limiting, so a caller can still see by how much the
    // input exceeded 1.
    EXPECT_TRUE(MotorVectorMath::LimitToUnit(Vector3(0, 0, 2), length) == Vector3(0, 0, 1));
    EXPECT_FLOAT_EQ(length, 2.0f);
    EXPECT_TRUE(MotorVectorMath::LimitToUnit(Vector3(0, 0.5f, 0), length) == Vector3(0, 0.5f, 0));
    EXPECT_TRUE(MotorVectorMath::ClampLength(Vector3(3, 4, 0), 2.5f) == Vector3(1.5f, 2, 0));
    EXPECT_TRUE(MotorVectorMath::ClampLength(Vector3(3, 4, 0), 5) == Vector3(3, 4, 0));
    const Vector3 v(1, 2, 3);
    EXPECT_TRUE(MotorVectorMath::KeepX(v) == Vector3(1, 0, 0));
    EXPECT_TRUE(MotorVectorMath::KeepY(v) == Vector3(0, 2, 0));
    EXPECT_TRUE(MotorVectorMath::KeepZ(v) == Vector3(0, 0, 3));
    EXPECT_TRUE(MotorVectorMath::DropY(v) == Vector3(1, 0, 3));
}

TEST(MotorVectorMath, DirectionsRelativeToAFlattenedFacing) {
    auto go = GameObject::Create("Facing");
    go->transform()->set_rotation(Quaternion::Euler(30, 90, 0));  // looking down and to +x
    // Flattening also restores unit length: the facing's horizontal part is just cos 30 = 0.866
    // long. Unflattened, y is -sin 30 = -0.5.
    const Vector3 flat = MotorVectorMath::RelativeToFacing(*go->transform(), Vector3(0, 0, 1), true);
    EXPECT_TRUE(flat == Vector3(1, 0, 0)) << flat.ToString();
    const Vector3 tilted = MotorVectorMath::RelativeToFacing(*go->transform(), Vector3(0, 0, 1), false);
    EXPECT_LT(tilted.y, -0.4f);
}

TEST(PlaneMath, TangentsAndPointProjection) {
    const Vector3 slope = Vector3(-1, 1, 0).normalized();
    const Vector3 t = PlaneMath::TangentAlongSurface(Vector3(1, 0, 0), slope, Vector3::up());
    EXPECT_TRUE(t == Vector3(1, 1, 0).normalized()) << t.ToString() << " runs up the slope";
    // A direction parallel to up has no sideways part to follow, so the answer is zero and not a
    // NaN from normalizing nothing.
    EXPECT_TRUE(PlaneMath::TangentAlongSurface(Vector3::up(), slope, Vector3::up()) == Vector3::zero());
    // The plane passes through (0, 1, 0), and its normal has length 3, so it need not be a unit
    // vector: y drops from 5 to 1.
    EXPECT_TRUE(PlaneMath::ProjectPointOnPlane(Vector3(2, 5, 1), Vector3(0, 1, 0), Vector3(0, 3, 0)) ==
                Vector3(2, 1, 1));
}
