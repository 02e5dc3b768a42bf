/*
 * Checks the static helpers of CharacterUtil at the values where their answers flip: ties between
 * right angles, the sideways limit of an input direction, zero, NaN and float rounding. Most tests
 * are plain calls compared with literal results. The YawCache test instead sends many rotations
 * through one cache object and compares each answer with the angle worked out directly. The
 * display name test builds its table rows through the shared t10 fixture.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "character/utilities/CharacterUtil.h"
#include "character/utilities/YawCache.h"
#include "engine/core/GameObject.h"
#include "masterdata/tables/BodyData.h"
#include "src/masterdata/tables10/Fixture.h"

namespace {

using orvane::CharacterUtil;
using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;

// Snapping goes to a multiple of 90, and a tie goes down: 225 lies halfway between 180 and 270 and
// gives 180, while 226 gives 270. The result stays on its own turn, so 400 gives 360 and not 0.
// NaN gives 0. A yaw that snaps to 0, 180 or 360 counts as facing both ways; 90 is positive only
// and 270 negative only.
TEST(CharacterUtil, SnapAngleKeepsTheSmallerCandidateOnATieAndDoesNotWrap) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        float yaw, snapped;
        bool positive, negative;
    } cases[] = {
        {45, 0, true, true},    {135, 90, true, false}, {225, 180, true, true}, {226, 270, false, true},
        {-30, 0, true, true},   {400, 360, true, true}, {nan, 0, true, true},   {89, 90, true, false},
        {44.9f, 0, true, true}, {315, 270, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.yaw);
        EXPECT_EQ(CharacterUtil::SnapAngle(c.yaw), c.snapped);
        EXPECT_EQ(CharacterUtil::IsFacingPositiveX(c.yaw), c.positive);
        EXPECT_EQ(CharacterUtil::IsFacingNegativeX(c.yaw), c.negative);
        // An x of the opposite sign points against the facing. At a yaw that faces both ways
        // either sign does, while an x of zero never does.
        EXPECT_EQ(CharacterUtil::PointsAgainstFacing(c.yaw, -0.5f), c.positive);
        EXPECT_EQ(CharacterUtil::PointsAgainstFacing(c.yaw, 0.5f), c.negative);
        EXPECT_FALSE(CharacterUtil::PointsAgainstFacing(c.yaw, 0.0f));
    }
}

TEST(CharacterUtil, TheYawCacheWorksTheAngleOutForEveryNewRotation) {
    orvane::YawCache cache;
    const auto yawOf = [](const Quaternion& q) { return q.eulerAngles().y; };
    // Rotations that compare equal as floats but not bit for bit are new keys too.
    const Quaternion negativeZero(-0.0f, 0.0f, -0.0f, -1.0f);
    // The repeated first rotation may be answered from the cache; its return at the end comes
    // after other keys have passed through.
    for (const Quaternion& q : {Quaternion::Euler(0, 90, 0), Quaternion::Euler(0, 90, 0), Quaternion::Euler(0, 270, 0),
                                Quaternion::Euler(30, 200, 10), Quaternion(0, 0, 0, -1), negativeZero,
                                Quaternion::Euler(0, 90, 0)}) {
        SCOPED_TRACE(q.y);
        const float expected = yawOf(q);
        // Compares bits because 0.0f and -0.0f are equal as floats, so a stale answer with the
        // wrong sign of zero would pass a plain comparison.
        EXPECT_EQ(std::bit_cast<uint32_t>(cache.Of(q)), std::bit_cast<uint32_t>(expected));
    }
    // Two transforms through one cache: each its own world rotation.
    const auto a = engine::GameObject::Create("YawA");
    const auto b = engine::GameObject::Create("YawB");
    a->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    b->transform()->set_rotation(Quaternion::Euler(0, 270, 0));
    EXPECT_FLOAT_EQ(cache.Of(*a->transform()), 90.0f);
    EXPECT_FLOAT_EQ(cache.Of(*b->transform()), 270.0f);
    // Parenting with true keeps a at 90 in the world, which is -180 relative to b at 270. Turning
    // b to 90 then brings a to -90, read as 270, though a itself was not touched.
    a->transform()->SetParent(b->transform().get(), true);
    b->transform()->set_rotation(Quaternion::Euler(0, 90, 0));
    EXPECT_NEAR(cache.Of(*a->transform()), 270.0f, 1e-3f) << "turned through its parent";
    engine::Object::DestroyImmediate(b.get());
}

// The sideways limit is absolute, not a share of the forward part: (-0.333, 0.1) still counts as
// up although x is the larger part.
TEST(CharacterUtil, DirectionTestsAcceptAThirdOfSidewaysInput) {
    EXPECT_TRUE(CharacterUtil::IsUpInput(Vector2(0.333f, 1)));
    EXPECT_TRUE(CharacterUtil::IsUpInput(Vector2(-0.333f, 0.1f)));
    EXPECT_FALSE(CharacterUtil::IsUpInput(Vector2(0.3331f, 1)));
    EXPECT_FALSE(CharacterUtil::IsUpInput(Vector2(0, 0)));
    EXPECT_TRUE(CharacterUtil::IsDownInput(Vector2(0.2f, -1)));
    EXPECT_FALSE(CharacterUtil::IsDownInput(Vector2(0.2f, 1)));
    EXPECT_TRUE(CharacterUtil::IsUpInput(Vector3(0, -5, 1)));  // the 3-vector reads depth from z
    EXPECT_FALSE(CharacterUtil::IsUpInput(Vector3(0, 1, 0)));
    EXPECT_TRUE(CharacterUtil::IsDownInput(Vector3(-0.333f, 0, -0.5f)));
    EXPECT_TRUE(CharacterUtil::IsPositive(0.1f));
    EXPECT_FALSE(CharacterUtil::IsPositive(0.0f));
    EXPECT_TRUE(CharacterUtil::IsNegative(-0.1f));
    EXPECT_FALSE(CharacterUtil::IsNegative(0.0f));
    EXPECT_EQ(CharacterUtil::ToXZ(Vector3(1, 2, 3)), Vector2(1, 3));
    EXPECT_EQ(CharacterUtil::FromXZ(Vector2(1, 3)), Vector3(1, 0, 3));
}

TEST(CharacterUtil, FramesAndSecondsInSinglePrecision) {
    EXPECT_EQ(CharacterUtil::FramesToSeconds(60), 1.0f);
    EXPECT_EQ(CharacterUtil::FramesToSeconds(30.0f), 0.5f);
    // One float step below 60, so a caller that truncates the result to an integer gets 59 frames
    // for a full second.
    EXPECT_EQ(CharacterUtil::SecondsToFrames(1.0f), 59.999996f);
    EXPECT_NE(CharacterUtil::SecondsToFrames(1.0f), 60.0f);
    EXPECT_EQ(CharacterUtil::FramesToMilliseconds(60), 1000.0f);
    EXPECT_FLOAT_EQ(CharacterUtil::FramesToMilliseconds(1.5f), 25.0f);
}

TEST(CharacterUtil, TheBodyDisplayNameAddsANumberOtherThanZero) {
    orvane::masterdata::BodyDataT plain, numbered;
    plain.Id = 1, plain.ModelName = "Wolf";
    numbered.Id = 2, numbered.ModelName = "Wolf", numbered.ModelVariant = 3;
    const auto rows = t10::Rows<orvane::BodyData>({plain, numbered});
    EXPECT_EQ(CharacterUtil::GetBodyDisplayName(rows.at(0)), "Wolf");
    EXPECT_EQ(CharacterUtil::GetBodyDisplayName(rows.at(1)), "Wolf_3");
    EXPECT_EQ(CharacterUtil::GetBodyDisplayName(orvane::BodyData()), "");  // a missing row
}

}  // namespace
