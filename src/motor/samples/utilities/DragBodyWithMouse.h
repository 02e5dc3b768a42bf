#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/physics/SpringJoint.h"
#include "engine/rendering/Camera.h"

namespace orvane {

// Drags the rigid body under the mouse with a spring while the left button is held; kinematic
// bodies and colliders without a body are left alone.
class DragBodyWithMouse : public engine::MonoBehaviour {
public:
    static constexpr const char* kDraggerName = "Rigidbody dragger";
    static constexpr float kReach = 100.0f;
    static constexpr float kSpring = 50.0f;
    static constexpr float kDamper = 5.0f;
    static constexpr float kMaxDistance = 0.2f;
    static constexpr float kDragWhileHeld = 10.0f;
    static constexpr float kAngularDragWhileHeld = 5.0f;

    void Update() override;
    // The camera on this object, else the main camera.
    engine::Ref<engine::Camera> FindCamera() const;
    // Keeps the spring's end on the mouse ray at the given distance while the button is held, then
    // lets go of the body and gives it back its drags.
    engine::Coroutine DragObject(float distance);

    const engine::Ref<engine::SpringJoint>& Joint() const { return joint_; }

private:
    engine::Ref<engine::SpringJoint> joint_;
};

}  // namespace orvane
