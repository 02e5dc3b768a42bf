#pragma once

#include "engine/animation/PositionConstraint.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

// A wheeled body pushed along x by velocityOverride. It faces the way it is pushed (yaw 90 or 270),
// turns its wheels with its x speed, and is pushed (as a force, each frame) only while it follows no
// carrier and is not faster than maxSpeed along x. While the world is paused the push is cleared.
// Boarding a carrier ties the body to the carrier's position through the position constraint.
class ConstraintCarrier : public engine::MonoBehaviour {
public:
    static constexpr float DefaultMaxSpeed = 8.0f;
    static constexpr float FacingPositiveX = 90.0f;
    static constexpr float FacingNegativeX = 270.0f;
    // The wheel angle at maxSpeed, in degrees.
    static constexpr float WheelAngleAtMaxSpeed = 90.0f;

    engine::Ref<engine::PositionConstraint> constraint;
    engine::Ref<engine::Transform> body;
    engine::Ref<engine::Rigidbody> rigidbody;
    std::vector<engine::Ref<engine::GameObject>> wheels;
    // The carrier followed, or null.
    engine::Ref<engine::Transform> currentCarrier;
    float maxSpeed = DefaultMaxSpeed;
    // The push applied each frame.
    engine::Vector3 velocityOverride;

    // With a carrier: follows it (constraint source of weight 1, constraint on) and puts the body at
    // its position. With null: lets go of the carrier followed, leaving the body where the carrier
    // is; nothing at all happens when no carrier is followed.
    void SetCarrier(const engine::Ref<engine::Transform>& carrier);
    // Every wheel back to the identity rotation.
    void ResetRotations();
    // One frame of the push; subscribed on start.
    void Tick();
    bool IsRiding() const { return constraint && constraint->constraintActive(); }

    void Start() override;

    static void DescribeFields(engine::Fields<ConstraintCarrier>& f) {
        f("constraint", &ConstraintCarrier::constraint)("body", &ConstraintCarrier::body)(
            "rigidbody", &ConstraintCarrier::rigidbody)("wheels", &ConstraintCarrier::wheels)(
            "currentCarrier", &ConstraintCarrier::currentCarrier)("maxSpeed", &ConstraintCarrier::maxSpeed)(
            "velocityOverride", &ConstraintCarrier::velocityOverride);
    }
};

}  // namespace orvane
