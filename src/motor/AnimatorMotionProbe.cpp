#include "motor/AnimatorMotionProbe.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

#include <string>

namespace orvane {

void AnimatorMotionProbe::Start() {
    animator_ = GetComponent<engine::Animator>();
    if (!animator_) engine::Debug::LogError(std::string(kNoAnimatorMessage) + gameObjectPtr()->name(), this);
}

void AnimatorMotionProbe::OnAnimatorMove() {
    const float dt = engine::Time::deltaTime();
    // A paused frame keeps the last sample.
    if (dt <= 0.0f) return;
    // The move callback can come before Start when the probe was added during the frame.
    if (!animator_) animator_ = GetComponent<engine::Animator>();
    const engine::Animator& animator = *animator_;
    velocity_ = animator.deltaPosition() / dt;
    deltaRotation_ = animator.deltaRotation();
    float angle = 0.0f;
    engine::Vector3 axis;
    deltaRotation_.ToAngleAxis(angle, axis);
    angularVelocity_ = axis * (angle * engine::Mathf::Deg2Rad / dt);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AnimatorMotionProbe, AnimatorMotionProbe)
