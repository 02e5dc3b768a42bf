#include "motor/RigidMoverBody.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

engine::Ref<engine::Rigidbody> RigidMoverBody::Body() {
    if (!body_) body_ = GetComponent<engine::Rigidbody>();
    return body_;
}

void RigidMoverBody::SetFrozen(bool frozen, bool keepMomentum) {
    auto body = Body();
    if (!body) return;
    if (frozen) {
        if (!frozen_) {
            storedVelocity_ = body->velocity();
            storedAngularVelocity_ = body->angularVelocity();
        }
        body->set_isKinematic(true);
        frozen_ = true;
        return;
    }
    body->set_isKinematic(false);
    if (keepMomentum && frozen_) {
        body->set_velocity(storedVelocity_);
        body->set_angularVelocity(storedAngularVelocity_);
    }
    frozen_ = false;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::RigidMoverBody, RigidMoverBody)
