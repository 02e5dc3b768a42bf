/*
 * Holds three independent components: one copies a position, one counts down to a deactivation and
 * one schedules a physics freeze.
 */
#include "rendering/effects/SmallEffectComponents.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"

namespace orvane {

void FollowTargetPosition::LateUpdate() {
    if (target && cachedTransform) cachedTransform->set_position(target->position());
}

void DeactivateAfterDelay::OnEnable() {
    elapsed = 0.0f;
    armed = true;
}

void DeactivateAfterDelay::Update() {
    elapsed += engine::Time::deltaTime();
    if (armed && elapsed >= delay) {
        // If the target is another object, this update keeps running; disarming lets that object
        // be reactivated without being switched off again.
        armed = false;
        if (target) target->SetActive(false);
    }
}

void RigidbodyFreezeAfterDelay::Start() {
    if (auto body = GetComponent<engine::Rigidbody>()) {
        body->set_isKinematic(false);
        body->set_detectCollisions(true);
    }
    // RegisterMessages pairs this same name with Freeze. Start runs once, so enabling the
    // component again schedules no second freeze.
    Invoke(FreezeMethodName, delay);
}

void RigidbodyFreezeAfterDelay::Freeze() {
    if (auto body = GetComponent<engine::Rigidbody>()) {
        // A kinematic body no longer reacts to forces or gravity, so it stays where it came to
        // rest or was still falling.
        body->set_isKinematic(true);
        body->set_detectCollisions(false);
    }
}

void RigidbodyFreezeAfterDelay::RegisterMessages(engine::MessageTable<RigidbodyFreezeAfterDelay>& m) {
    m.Add(FreezeMethodName, &RigidbodyFreezeAfterDelay::Freeze);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FollowTargetPosition, FollowTargetPosition)
ENGINE_REGISTER_TYPE_NAMED(orvane::DeactivateAfterDelay, DeactivateAfterDelay)
ENGINE_REGISTER_TYPE_NAMED(orvane::RigidbodyFreezeAfterDelay, RigidbodyFreezeAfterDelay)
