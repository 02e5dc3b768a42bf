#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Keeps its object (a camera) behind and above a target, with the yaw and height following at their
// damping rates per second, and looking at the target. The follow step runs after every frame
// update (LateUpdate), so it sees where the target moved this frame.
class FollowCamera : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Transform> Target;
    float Distance = 10.0f;
    float Height = 5.0f;
    float RotationDamping = 0.0f;
    float HeightDamping = 0.0f;

    void LateUpdate() override { Follow(); }
    void Follow();

    static void DescribeFields(engine::Fields<FollowCamera>& f) {
        using C = FollowCamera;
        f("Target", &C::Target)("Distance", &C::Distance)("Height", &C::Height)("RotationDamping", &C::RotationDamping)(
            "HeightDamping", &C::HeightDamping);
    }
};

}  // namespace orvane
