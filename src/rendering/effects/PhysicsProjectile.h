#pragma once

#include "rendering/effects/HitEventArgs.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/ForceMode.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace engine {
class Collision;
}  // namespace engine

namespace orvane {

class EffectSettings;

// A projectile effect: each enable turns its object into a body pushed along its forward axis, with
// speed, mass, drag, gravity, collider and range from the nearest EffectSettings above it. The first
// collision spawns impacts at the contacts, raises HitDetected per contact, stops the trailing effects
// and drops the physics; with stickToTarget it then rides on what it hit. Disabling resets it.
class PhysicsProjectile : public engine::MonoBehaviour {
public:
    // Half-width of the random offset added to the launch speed.
    float speedRandomness = 0.0f;
    engine::ForceMode forceMode = engine::ForceMode::Impulse;
    // World-space force added every physics step.
    engine::Vector3 constantForce = engine::Vector3(0, 0, 0);
    // Force along the current forward axis added every physics step.
    float forwardForce = 0.0f;
    float colliderRadius = 0.05f;
    bool freezeRotation = false;
    bool stickToTarget = false;
    engine::Ref<engine::GameObject> impactPrefab;
    // When clear, impacts are parented to the parent of the collider hit.
    bool impactInWorld = true;
    // Impacts look along the contact normal; otherwise they take the projectile's rotation.
    bool orientImpactToNormal = true;
    float impactLifetime = 5.0f;
    // Restarted on enable, stopped on impact.
    std::vector<engine::Ref<engine::GameObject>> attachedEffects;
    // Hue given to impacts; -0.9 or below keeps their own colours.
    float hue = -1.0f;
    HitEvent HitDetected;

    engine::Ref<engine::Rigidbody> body;
    engine::Ref<engine::SphereCollider> sphereCollider;
    bool collided = false;
    // What a stuck projectile follows: an empty object under the collider hit.
    engine::Ref<engine::GameObject> anchor;
    bool launched = false;
    float speedOffset = 0.0f;
    engine::Ref<EffectSettings> settings;

    void Arm();
    void Rearm();
    void Launch();
    void PhysicsStep();
    void HandleCollision(const engine::Collision& collision);
    void ResetPose();
    void ReleaseBody();
    void DrawGizmos();

    static void DescribeFields(engine::Fields<PhysicsProjectile>& f) {
        using C = PhysicsProjectile;
        f("speedRandomness", &C::speedRandomness)("forceMode", &C::forceMode)("constantForce", &C::constantForce)(
            "forwardForce", &C::forwardForce)("colliderRadius", &C::colliderRadius)("freezeRotation",
                                                                                    &C::freezeRotation)(
            "stickToTarget", &C::stickToTarget)("impactPrefab", &C::impactPrefab)("impactInWorld", &C::impactInWorld)(
            "orientImpactToNormal", &C::orientImpactToNormal)("impactLifetime", &C::impactLifetime)(
            "attachedEffects", &C::attachedEffects)("hue", &C::hue);
    }

protected:
    void OnEnable() override { Arm(); }
    void FixedUpdate() override { PhysicsStep(); }
    void OnCollisionEnter(const engine::Collision& collision) override { HandleCollision(collision); }
    void OnDisable() override { ResetPose(); }
    void OnDestroy() override;
    void OnDrawGizmos() override { DrawGizmos(); }

private:
    bool reportedMissingSettings_ = false;
};

}  // namespace orvane
