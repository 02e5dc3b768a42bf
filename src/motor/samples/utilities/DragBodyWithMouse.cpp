/*
 * A mouse press casts a ray, ties the body it hits to a spring on a separate dragger object, and
 * starts a coroutine that moves the dragger until release. The dragger and its joint are made on
 * the first successful grab and reused through joint_, so Update must set the joint up before
 * DragObject reads the body from it.
 */
#include "motor/samples/utilities/DragBodyWithMouse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"

namespace orvane {

engine::Ref<engine::Camera> DragBodyWithMouse::FindCamera() const {
    if (engine::Ref<engine::Camera> own = GetComponent<engine::Camera>()) return own;
    return engine::Ref<engine::Camera>(engine::Camera::main());
}

void DragBodyWithMouse::Update() {
    if (!engine::Input::GetMouseButtonDown(0)) return;
    const engine::Ref<engine::Camera> camera = FindCamera();
    const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray.origin(), ray.direction(), hit, kReach, engine::Physics::DefaultRaycastLayers))
        return;
    engine::Rigidbody* body = hit.rigidbody();
    if (!body || body->isKinematic()) return;
    if (!joint_) {
        const engine::Ref<engine::GameObject> dragger = engine::GameObject::Create(kDraggerName);
        const engine::Ref<engine::Rigidbody> held = dragger->AddComponent<engine::Rigidbody>();
        joint_ = dragger->AddComponent<engine::SpringJoint>();
        // Kinematic, so the spring pulls the grabbed body towards the dragger and not the other
        // way round.
        held->set_isKinematic(true);
    }
    // Placed before the body is connected, so the spring starts at the grabbed point and not where
    // the last drag ended.
    joint_->transformPtr()->set_position(hit.point());
    joint_->set_anchor(engine::Vector3::zero());
    joint_->set_spring(kSpring);
    joint_->set_damper(kDamper);
    joint_->set_maxDistance(kMaxDistance);
    joint_->set_connectedBody(engine::Ref<engine::Rigidbody>(body));
    StartCoroutine(DragObject(hit.distance()));
}

engine::Coroutine DragBodyWithMouse::DragObject(float distance) {
    const engine::Ref<engine::Rigidbody> body = joint_->connectedBody();
    // The drags are read before they are overwritten, since release has to put these values back.
    const float oldDrag = body->drag();
    const float oldAngularDrag = body->angularDrag();
    body->set_drag(kDragWhileHeld);
    body->set_angularDrag(kAngularDragWhileHeld);
    const engine::Ref<engine::Camera> camera = FindCamera();
    while (engine::Input::GetMouseButton(0)) {
        const engine::Ray ray = camera->ScreenPointToRay(engine::Input::mousePosition());
        // The distance stays that of the first hit: a body grabbed 12 units away is pulled towards
        // the point 12 units along the current mouse ray.
        joint_->transformPtr()->set_position(ray.GetPoint(distance));
        co_yield nullptr;
    }
    // The connected body may be gone by release, and then there is nothing to restore.
    if (joint_->connectedBody()) {
        const engine::Ref<engine::Rigidbody> held = joint_->connectedBody();
        held->set_drag(oldDrag);
        held->set_angularDrag(oldAngularDrag);
        joint_->set_connectedBody({});
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::DragBodyWithMouse, DragBodyWithMouse)
