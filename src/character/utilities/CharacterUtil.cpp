/*
 * Stateless helpers for character code: facing and input tests, body names, animator controller
 * copies and a ground probe. The facing tests all go through SnapAngle, which reduces a yaw to one
 * of five fixed angles, so they can compare floats exactly.
 */
#include "character/utilities/CharacterUtil.h"

#include "presentation/animation/AnimStateInfoExt.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "masterdata/tables/BodyData.h"

#include <cmath>
#include <optional>
#include <limits>
#include <utility>
#include <vector>

#include "engine/core/Exceptions.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace orvane {

float CharacterUtil::SnapAngle(float angle) {
    float best = std::numeric_limits<float>::max();
    float result = 0.0f;
    for (float candidate : {0.0f, 90.0f, 180.0f, 270.0f, 360.0f}) {
        const float d = std::fabs(candidate - angle);
        // The strict comparison keeps the earlier candidate on a tie, so 45 gives 0 and 315 gives
        // 270. It is false for NaN, which leaves the result at 0.
        if (d < best) {
            best = d;
            result = candidate;
        }
    }
    return result;
}

bool CharacterUtil::IsFacingPositiveX(float yaw) {
    const float s = SnapAngle(yaw);
    // Only a snap to 270 fails here, as only a snap to 90 fails in IsFacingNegativeX.
    return s == 90.0f || s == 0.0f || s == 180.0f || s == 360.0f;
}

bool CharacterUtil::IsFacingNegativeX(float yaw) {
    const float s = SnapAngle(yaw);
    return s == 270.0f || s == 0.0f || s == 180.0f || s == 360.0f;
}

bool CharacterUtil::PointsAgainstFacing(float yaw, float x) {
    // IsFacingPositiveX and IsFacingNegativeX on one snapped angle.
    const float s = SnapAngle(yaw);
    const bool both = s == 0.0f || s == 180.0f || s == 360.0f;
    // A yaw of 80 snaps to 90, so x = -0.5 points against it and x = 0.5 does not. An x of 0
    // matches neither half.
    return ((both || s == 90.0f) && x < 0.0f) || ((both || s == 270.0f) && x > 0.0f);
}

namespace {
// Both ends are included. The forward part has no minimum, so (0.3, 0.01) still counts as up while
// (0.4, 1) does not.
bool MostlyAlongDepth(float sideways) {
    return -CharacterUtil::SidewaysTolerance <= sideways && sideways <= CharacterUtil::SidewaysTolerance;
}
}  // namespace

bool CharacterUtil::IsUpInput(const engine::Vector2& v) { return MostlyAlongDepth(v.x) && v.y > 0.0f; }
// In a Vector3 the depth is z, and y is ignored.
bool CharacterUtil::IsUpInput(const engine::Vector3& v) { return MostlyAlongDepth(v.x) && v.z > 0.0f; }
bool CharacterUtil::IsDownInput(const engine::Vector2& v) { return MostlyAlongDepth(v.x) && v.y < 0.0f; }
bool CharacterUtil::IsDownInput(const engine::Vector3& v) { return MostlyAlongDepth(v.x) && v.z < 0.0f; }

bool CharacterUtil::IsFinishedNamed(const engine::AnimatorStateInfo& info, std::string_view name) {
    return AnimStateInfoExt::IsFinishedNamed(info, name);
}

std::string CharacterUtil::GetBodyDisplayName(const BodyData& body) {
    std::string name(BodyData::Text(body->ModelName()));
    const int32_t number = body->ModelVariant();
    if (number == 0) return name;
    // The name "wolf" with variant 2 gives "wolf_2".
    return name + std::string(DisplayNameSeparator) + std::to_string(number);
}

std::shared_ptr<engine::AnimatorOverrideController> CharacterUtil::CloneOverrideController(
    const engine::AnimatorOverrideController& source) {
    auto clone = std::make_shared<engine::AnimatorOverrideController>(source.runtimeAnimatorController());
    std::vector<std::pair<engine::Ref<engine::AnimationClip>, engine::Ref<engine::AnimationClip>>> pairs;
    source.GetOverrides(pairs);
    // Only the pairs are copied and the clips are shared, so a later Set on the clone leaves the
    // source's pairs alone.
    for (const auto& [original, replacement] : pairs) clone->Set(original, replacement);
    return clone;
}

float CharacterUtil::GroundDistanceBelow(const engine::Vector3& origin, float maxDistance) {
    // The engine gives the hits of an all-hits ray in no fixed order: the nearest ground counts.
    std::optional<float> nearest;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(origin, engine::Vector3::down(), maxDistance)) {
        engine::Collider* collider = hit.collider();
        if (!collider) throw engine::NullReferenceException("A ray hit without a collider.");
        // Other colliders are passed over and do not end the search, so ground beneath them is
        // still found.
        if (!collider->gameObject()->CompareTag(GroundSurfaceEffects::GroundTag)) continue;
        if (!nearest || hit.distance() < *nearest) nearest = hit.distance();
    }
    // A 0 can also mean ground at the origin itself, so the value alone does not tell contact from
    // no ground.
    return nearest.value_or(0.0f);
}

}  // namespace orvane
