#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Turns its object within a range from its start rotation: by the virtual look axes (Relative) or by
// where the pointer is on the screen, the applied angles following the wanted ones with critically
// damped smoothing.
class PointerLookRotator : public engine::MonoBehaviour {
public:
    engine::Vector2 RotationRange{70.0f, 70.0f};  // full range in degrees: x pitch, y yaw
    float RotationSpeed = 10.0f;                  // degrees per unit of axis input per frame
    float DampingTime = 0.2f;
    bool Relative = true;

    void Start() override;
    void Update() override;

    const engine::Vector3& TargetAngles() const { return targetAngles_; }
    const engine::Vector3& FollowAngles() const { return followAngles_; }

    static void DescribeFields(engine::Fields<PointerLookRotator>& f) {
        using C = PointerLookRotator;
        f("RotationRange", &C::RotationRange)("RotationSpeed", &C::RotationSpeed)("DampingTime", &C::DampingTime)(
            "Relative", &C::Relative);
    }

private:
    engine::Vector3 targetAngles_ = engine::Vector3::zero();
    engine::Vector3 followAngles_ = engine::Vector3::zero();
    engine::Vector3 followVelocity_ = engine::Vector3::zero();
    engine::Quaternion startRotation_ = engine::Quaternion::identity();
};

}  // namespace orvane
