#pragma once

#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"

namespace orvane {

// Small vector helpers of the motor: component masks, zero tests, length limits, facing-relative
// directions.
class MotorVectorMath {
public:
    static bool IsNearlyZero(float x);
    static engine::Vector3 KeepX(const engine::Vector3& v) { return {v.x, 0.0f, 0.0f}; }
    static engine::Vector3 KeepY(const engine::Vector3& v) { return {0.0f, v.y, 0.0f}; }
    static engine::Vector3 KeepZ(const engine::Vector3& v) { return {0.0f, 0.0f, v.z}; }
    static engine::Vector3 DropY(const engine::Vector3& v) { return {v.x, 0.0f, v.z}; }
    // Squared length below 1e-5 squared.
    static bool IsZero(const engine::Vector3& v);
    // Longer than length, with 1% of slack on the squared length.
    static bool IsLongerThan(const engine::Vector3& v, float length);
    // v / |v| with length = |v|; the zero vector and length 0 for lengths of 1e-5 or less.
    static engine::Vector3 NormalizeWithLength(const engine::Vector3& v, float& length);
    // v scaled down to length 1 when longer; length = |v|.
    static engine::Vector3 LimitToUnit(const engine::Vector3& v, float& length);
    static engine::Vector3 ClampLength(const engine::Vector3& v, float max);
    // v turned from the transform's facing (flattened onto the ground plane when asked) into the world.
    static engine::Vector3 RelativeToFacing(const engine::Transform& t, const engine::Vector3& v, bool flatten);
};

}  // namespace orvane
