/*
 * While playing, each frame turns the time since enable into a curve strength and adds a force to
 * the bodies whose colliders overlap a sphere around the object. OnEnable sets the clock that
 * Update reads. Update pushes first and checks for the end afterwards, so the frame that passes
 * the duration still gets its push. The transform kept by Awake is a shortcut, and PushBodies asks
 * for it again when it is empty.
 */
#include "rendering/effects/AreaForceEffect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rendering/Gizmos.h"

namespace orvane {

void AreaForceEffect::Awake() { cachedTransform = transform(); }

void AreaForceEffect::OnEnable() {
    startTime = engine::Time::time();
    isPlaying = true;
    forceScale = 1.0f;
}

void AreaForceEffect::Update() {
    const float elapsed = engine::Time::time() - startTime;
    // A zero radius or duration has no weight or curve time: such a push would hand the bodies NaN forces.
    if (isPlaying && radius > 0.0f && duration > 0.0f) PushBodies(elapsed);
    if (elapsed >= duration) {
        if (loop) startTime = engine::Time::time();
        else isPlaying = false;
    }
}

void AreaForceEffect::PushBodies(float elapsed) {
    using engine::Vector3;
    const float f = forceCurve.Evaluate(elapsed / duration) * curveMultiplier;
    const Vector3 centre = cachedTransform ? cachedTransform->position() : transform()->position();
    for (const auto& c : engine::Physics::OverlapSphere(centre, radius, -1)) {
        if (!c) continue;
        engine::Ref<engine::Rigidbody> body = c->GetComponent<engine::Rigidbody>();
        if (!body) continue;
        engine::GameObject* go = c->gameObject().get();
        if (!nameFilter.empty() && go->name().find(nameFilter) == std::string::npos) continue;
        const Vector3 position = c->transform()->position();
        Vector3 dir;
        float w;
        if (!upward) {
            dir = position - centre;
            // Linear falloff: with radius 5, an object 2 away from the centre gets 1 - 2/5 = 0.6
            // of the force.
            w = 1.0f - dir.magnitude() / radius;
        } else {
            dir = Vector3(0, 1, 0);
            // Height cuts the lift over one unit: 0.5 straight above the centre with radius 5
            // gives 0.9 * 0.5 = 0.45, and from 1 unit up nothing is left. Below the centre only
            // the distance counts.
            const float hgt = engine::Mathf::Clamp01(position.y - centre.y);
            w = (1.0f - (position - centre).magnitude() / radius) * (1.0f - hgt);
        }
        // This multiplies the current scale, so it compounds with each push: a curve value of 0.9
        // leaves 0.81 after two.
        if (scaleBodies) c->transform()->set_localScale(c->transform()->localScale() * scaleCurve.Evaluate(w));
        if (destroyDistance > 0.0f && dir.magnitude() < destroyDistance) engine::Object::Destroy(go);
        body->AddForce(dir.normalized() * w * force * f * forceScale, forceMode);
        if (dragDuration > 0.0f) {
            body->set_drag(dragCurve.Evaluate(elapsed / dragDuration) * dragMultiplier);
            body->set_angularDrag(body->drag() / 10.0f);
        }
    }
}

void AreaForceEffect::OnDrawGizmos() {
    engine::Gizmos::set_color(engine::Color::yellow());
    engine::Gizmos::DrawWireSphere(transform()->position(), radius);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::AreaForceEffect, AreaForceEffect)
