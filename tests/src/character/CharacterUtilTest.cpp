/*
 * Pins the numeric edge cases of the character helpers: angle snapping, stick direction tests,
 * conversion between frames and seconds, and display names. The helpers are static functions
 * without shared setup, so each test compares inputs with exact results. The display name test
 * alone needs table rows, which it builds through the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "character/CharacterUtil.h"
#include "masterdata/BodyData.h"
#include "src/masterdata/tables10/Fixture.h"

namespace {

using orvane::CharacterUtil;
using engine::Vector2;
using engine::Vector3;

TEST(CharacterUtil, SnapAngleKeepsTheSmallerCandidateOnATieAndDoesNotWrap) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        // The two flags follow the snapped angle: 90 faces positive x, 270 faces negative x, and
        // 0, 180 and 360 count as both. A yaw of 225 lies midway between 180 and 270 and takes
        // 180, while 226 takes 270.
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
    }
}

TEST(CharacterUtil, DirectionTestsAcceptAThirdOfSidewaysInput) {
    EXPECT_TRUE(CharacterUtil::IsUpInput(Vector2(0.333f, 1)));
    // The sideways limit is a fixed 0.333 and does not scale with the depth, so even a depth of
    // 0.1 passes.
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
    // The single precision result falls just short of 60, so truncating it to an integer would
    // give 59.
    EXPECT_EQ(CharacterUtil::SecondsToFrames(1.0f), 59.999996f);
    EXPECT_NE(CharacterUtil::SecondsToFrames(1.0f), 60.0f);
    EXPECT_EQ(CharacterUtil::FramesToMilliseconds(60), 1000.0f);
    EXPECT_FLOAT_EQ(CharacterUtil::FramesToMilliseconds(1.5f), 25.0f);
}

TEST(CharacterUtil, TheBodyDisplayNameAddsANumberOtherThanZero) {
    orvane::masterdata::BodyDataT plain, numbered;
    // ModelVariant keeps its default here, and the name without a suffix shows that this default
    // counts as zero.
    plain.Id = 1, plain.ModelName = "Wolf";
    numbered.Id = 2, numbered.ModelName = "Wolf", numbered.ModelVariant = 3;
    const auto rows = t10::Rows<orvane::BodyData>({plain, numbered});
    EXPECT_EQ(CharacterUtil::GetBodyDisplayName(rows.at(0)), "Wolf");
    EXPECT_EQ(CharacterUtil::GetBodyDisplayName(rows.at(1)), "Wolf_3");
    EXPECT_EQ(CharacterUtil::GetBodyDisplayName(orvane::BodyData()), "");  // a missing row
}

}  // namespace
