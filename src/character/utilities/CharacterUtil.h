#pragma once

#include "engine/animation/AnimatorOverrideController.h"
#include "engine/animation/AnimatorStateInfo.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace orvane {

class BodyData;

// The action states' toolbox: facing-side tests on a yaw angle, direction tests on move input,
// conversions between frames (1/60 s) and time, plane conversions, the body display name and the
// override-controller copy. All float arithmetic is single precision.
class CharacterUtil {
public:
    // One frame: the float nearest 1/60.
    static constexpr float FrameSeconds = 0.016666668f;
    // Sideways input the up and down tests still accept.
    static constexpr float SidewaysTolerance = 0.333f;
    // Between a body's name and its number in its display name.
    static constexpr std::string_view DisplayNameSeparator = "_";

    // The nearest of 0, 90, 180, 270 and 360; a tie keeps the smaller candidate, angles are not
    // wrapped and NaN gives 0.
    static float SnapAngle(float angle);
    // Yaw 0, 180 and 360 (looking along the depth axis) count as facing both sides.
    static bool IsFacingPositiveX(float yaw);
    static bool IsFacingNegativeX(float yaw);
    // The sideways input x points away from the side the yaw faces (any x other than 0 for a yaw
    // facing both sides).
    static bool PointsAgainstFacing(float yaw, float x);
    // The distance straight down from origin to the nearest collider whose object carries the ground
    // tag, within maxDistance; 0 when there is none.
    static float GroundDistanceBelow(const engine::Vector3& origin, float maxDistance);
    static bool IsPositive(float value) { return value > 0.0f; }
    static bool IsNegative(float value) { return value < 0.0f; }
    static bool IsUpInput(const engine::Vector2& v);
    static bool IsUpInput(const engine::Vector3& v);
    static bool IsDownInput(const engine::Vector2& v);
    static bool IsDownInput(const engine::Vector3& v);
    static engine::Vector2 ToXZ(const engine::Vector3& v) { return {v.x, v.z}; }
    static engine::Vector3 FromXZ(const engine::Vector2& v) { return {v.x, 0.0f, v.y}; }

    static float FramesToSeconds(int32_t frames) { return static_cast<float>(frames) * FrameSeconds; }
    static float FramesToSeconds(float frames) { return frames * FrameSeconds; }
    static float FramesToMilliseconds(int32_t frames) { return static_cast<float>(frames) * FrameSeconds * 1000.0f; }
    static float FramesToMilliseconds(float frames) { return frames * FrameSeconds * 1000.0f; }
    static float SecondsToFrames(float seconds) { return seconds / FrameSeconds; }

    // As AnimStateInfoExt::IsFinishedNamed.
    static bool IsFinishedNamed(const engine::AnimatorStateInfo& info, std::string_view name);
    // The body's object name (field 7); with a number (field 23) other than 0, name, separator, number.
    static std::string GetBodyDisplayName(const BodyData& body);
    // A new override controller over the source's controller, with the source's clip pairs.
    static std::shared_ptr<engine::AnimatorOverrideController> CloneOverrideController(
        const engine::AnimatorOverrideController& source);
};

}  // namespace orvane
