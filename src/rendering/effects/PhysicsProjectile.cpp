/*
 * Launches a physics body on enable, reacts to what it hits and puts the object back on disable.
 * Arm finds the settings, restarts the effects and clears the launched flag; the next PhysicsStep
 * then adds and pushes the body. HandleCollision sets collided and removes the physics, after
 * which PhysicsStep can keep the object on its anchor. Without settings, both the step and the
 * collision handler do nothing.
 */
#include "rendering/effects/PhysicsProjectile.h"

#include "rendering/effects/ColorHelper.h"
#include "rendering/effects/EffectSettings.h"

#include "engine/core/Application.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collision.h"
#include "engine/rendering/Gizmos.h"

namespace orvane {

namespace {
// Forces this small or smaller are not applied.
constexpr float kMinForce = 0.001f;
// Hues at or below this keep the impacts' own colours.
constexpr float kKeepHue = -0.9f;
}  // namespace

void PhysicsProjectile::Arm() {
    settings = GetComponentInParent<EffectSettings>();
    if (!settings && !reportedMissingSettings_) {
        reportedMissingSettings_ = true;
        engine::Debug::LogError("PhysicsProjectile: no EffectSettings on '" + gameObjectPtr()->name() +
                                    "' or above it; the projectile does not launch",
                                this);
    }
    for (const auto& effect : attachedEffects) {
        if (!effect) continue;
        // A particle system is only stopped on impact and its object stays active, so it is
        // switched off first to make the activation below a real restart. Other effects were
        // deactivated on impact and just need switching on.
        if (effect->GetComponent<engine::ParticleSystem>()) effect->SetActive(false);
        effect->SetActive(true);
    }
    // The factor of 10000 cancels out: a speedRandomness of 2 draws from -20000 to 20000 and gives
    // an offset from -2 to 2.
    speedOffset = engine::Random::Range(-speedRandomness * 10000.0f, speedRandomness * 10000.0f) / 10000.0f;
    Rearm();
}

void PhysicsProjectile::Rearm() {
    if (settings && settings->useCollider) {
        sphereCollider = gameObjectPtr()->AddComponent<engine::SphereCollider>();
        sphereCollider->set_radius(colliderRadius);
    }
    // Makes the next PhysicsStep call Launch.
    launched = false;
}

// Needs settings, which PhysicsStep checks first. The body is fully set up before the push,
// because with an impulse the mass decides the resulting speed: speed 10, offset 0.5 and mass 2
// give 10.5 / 2 = 5.25.
void PhysicsProjectile::Launch() {
    body = gameObjectPtr()->AddComponent<engine::Rigidbody>();
    body->set_mass(settings->mass);
    body->set_drag(settings->drag);
    body->set_useGravity(settings->useGravity);
    if (freezeRotation) body->set_constraints(engine::RigidbodyConstraints::FreezeRotation);
    body->set_collisionDetectionMode(engine::CollisionDetectionMode::ContinuousDynamic);
    body->set_interpolation(engine::RigidbodyInterpolation::Interpolate);
    body->AddForce(transform()->forward() * (settings->speed + speedOffset), forceMode);
    // Without this flag, each physics step would add and push another body.
    launched = true;
}

void PhysicsProjectile::PhysicsStep() {
    if (!settings) return;
    if (!launched) Launch();
    auto t = transform();
    if (body && constantForce.magnitude() > kMinForce) body->AddForce(constantForce, engine::ForceMode::Force);
    if (body && forwardForce > kMinForce) body->AddForce(t->forward() * forwardForce, engine::ForceMode::Force);
    // The range is measured from the parent's origin, where ResetPose puts the object. launched
    // stays set, so a projectile that ran out of range is not launched again until the next
    // enable.
    if (body && settings->maxDistance > 0.0f && t->localPosition().magnitude() > settings->maxDistance) ReleaseBody();
    if (stickToTarget && collided && anchor) {
        auto a = anchor->transform();
        t->SetPositionAndRotation(a->position(), a->rotation());
    }
}

void PhysicsProjectile::HandleCollision(const engine::Collision& collision) {
    if (!settings) return;
    // With its own collider in use, later collisions still raise events and spawn impacts;
    // otherwise only the first one counts.
    if (collided && !settings->useCollider) return;
    auto self = transform();
    for (const engine::ContactPoint& contact : collision.contacts()) {
        engine::Collider* other = contact.otherCollider();
        // Runs for the first contact of a flight only. Three contacts in one collision give one
        // anchor but three events and three impacts.
        if (!collided) {
            collided = true;
            if (stickToTarget) {
                // ReleaseBody leaves the anchor in place, so one from an earlier flight may still
                // exist.
                if (anchor) engine::Object::Destroy(anchor.get());
                anchor = engine::GameObject::Create("ProjectileAnchor");
                anchor->set_hideFlags(engine::HideFlags::HideAndDontSave);
                auto a = anchor->transform();
                // As a child of the collider's object the anchor moves with it, and PhysicsStep
                // copies that pose to the projectile.
                if (other) a->SetParent(other->transformPtr());
                a->SetPositionAndRotation(contact.point, self->rotation());
            }
        }
        if (!HitDetected.empty()) {
            HitEventArgs args;
            args.point = contact.point;
            args.collider = engine::Ref<engine::Collider>(other);
            if (other) args.gameObject = other->gameObject();
            HitDetected.Invoke(this, args);
        }
        if (impactPrefab) {
            auto impact = engine::Object::Instantiate(impactPrefab, contact.point, engine::Quaternion::identity());
            if (!impact) continue;
            if (hue > kKeepHue) ColorHelper::ChangeHue(impact.get(), hue);
            auto it = impact->transform();
            // Looking at a point one normal away turns the impact's forward axis out of the
            // surface.
            if (orientImpactToNormal) it->LookAt(contact.point + contact.normal);
            else it->set_rotation(self->rotation());
            if (!impactInWorld && other) it->SetParent(other->transformPtr()->parentPtr());
            engine::Object::Destroy(impact.get(), impactLifetime);
        }
    }
    for (const auto& effect : attachedEffects) {
        if (!effect) continue;
        if (auto ps = effect->GetComponent<engine::ParticleSystem>()) ps->Stop();
        else effect->SetActive(false);
    }
    // ReleaseBody is not used here because it clears collided, which PhysicsStep needs in order to
    // stick to the target.
    if (body) engine::Object::Destroy(body.get());
    if (sphereCollider) engine::Object::Destroy(sphereCollider.get());
}

void PhysicsProjectile::ResetPose() {
    auto t = transform();
    t->set_localPosition(engine::Vector3(0, 0, 0));
    t->set_localRotation(engine::Quaternion::identity());
    ReleaseBody();
}

// Ends a flight that ran out of range or was disabled. Clearing collided also stops the object
// from following its anchor.
void PhysicsProjectile::ReleaseBody() {
    collided = false;
    if (body) engine::Object::Destroy(body.get());
    if (sphereCollider) engine::Object::Destroy(sphereCollider.get());
}

void PhysicsProjectile::OnDestroy() {
    // The anchor hangs under another object and is hidden: nobody else would remove it.
    if (anchor) engine::Object::Destroy(anchor.get());
}

void PhysicsProjectile::DrawGizmos() {
    if (engine::Application::isPlaying()) return;
    const engine::Vector3 position = transform()->position();
    engine::Gizmos::set_color(engine::Color(0, 1, 0, 1));
    engine::Gizmos::DrawWireSphere(position, colliderRadius);
    engine::Gizmos::set_color(engine::Color(0, 0, 1, 1));
    // The 100 is just the length of the drawn line; the range comes from settings.
    engine::Gizmos::DrawLine(position, position + transform()->forward() * 100.0f);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::PhysicsProjectile, PhysicsProjectile)
