#include "rendering/effects/ForwardForce.h"

#include "engine/core/TypeRegistry.h"

namespace orvane {

void ForwardForce::Start() {
    body = GetComponent<engine::Rigidbody>();
    cachedTransform = transform();
}

void ForwardForce::FixedUpdate() {
    if (body && cachedTransform) body->AddForce(cachedTransform->forward() * force, mode);
}

void ForwardForce::StopBody() {
    if (body) body->set_velocity(engine::Vector3(0, 0, 0));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ForwardForce, ForwardForce)
