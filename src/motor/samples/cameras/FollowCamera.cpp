/*
 * Eases the camera's own yaw and height towards the target's, then rebuilds its position from the
 * results and aims it at the target.
 */
#include "motor/samples/cameras/FollowCamera.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace orvane {

using engine::Mathf;
using engine::Vector3;

void FollowCamera::Follow() {
    if (!Target) return;
    engine::Transform& self = *transformPtr();
    const float dt = engine::Time::deltaTime();
    const float wantedYaw = Target->eulerAngles().y;
    const float wantedHeight = Target->position().y + Height;
    // LerpAngle turns the short way round, so 350 to 10 degrees covers 20. A damping of 0 holds
    // the current yaw.
    const float yaw = Mathf::LerpAngle(self.eulerAngles().y, wantedYaw, RotationDamping * dt);
    const float h = self.position().y + (wantedHeight - self.position().y) * Mathf::Clamp01(HeightDamping * dt);
    Vector3 position = Target->position() - engine::Quaternion::Euler(0.0f, yaw, 0.0f) * Vector3::forward() * Distance;
    // The yaw-only offset is horizontal, so height comes from h alone.
    position.y = h;
    self.set_position(position);
    self.LookAt(Target.get());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FollowCamera, FollowCamera)
