#pragma once

#include "engine/animation/Animator.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace orvane {

// Turns the animator's root-motion deltas of each update into a velocity and an angular velocity,
// the root-motion source of the movement driver. It sits on the animator's object and takes the
// animator's move callback, so the animator no longer moves the object itself: the motor does.
class AnimatorMotionProbe : public engine::MonoBehaviour {
public:
    static constexpr const char* kNoAnimatorMessage = "AnimatorMotionProbe: no animator on ";

    void Start() override;
    void OnAnimatorMove() override;

    // Root-motion velocity of the last sample, units per second.
    const engine::Vector3& Velocity() const { return velocity_; }
    void SetVelocity(const engine::Vector3& value) { velocity_ = value; }
    // Root-motion angular velocity of the last sample, radians per second.
    const engine::Vector3& AngularVelocity() const { return angularVelocity_; }
    void SetAngularVelocity(const engine::Vector3& value) { angularVelocity_ = value; }
    const engine::Quaternion& DeltaRotation() const { return deltaRotation_; }
    void SetDeltaRotation(const engine::Quaternion& value) { deltaRotation_ = value; }

private:
    engine::Ref<engine::Animator> animator_;
    engine::Vector3 velocity_;
    engine::Vector3 angularVelocity_;
    engine::Quaternion deltaRotation_ = engine::Quaternion::identity();
};

}  // namespace orvane
