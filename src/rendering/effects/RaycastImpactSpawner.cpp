/*
 * Casts a ray forward and arranges a beam effect around what it hits. Begin, run on each enable,
 * casts at once or after the delay; CastAndPlace reports the hit, stretches the beams, then
 * creates the impacts or moves the existing ones. The spawned list decides between those two: it
 * is empty after Begin and filled by the first hit. With followHit, Update repeats the cast every
 * frame.
 */
#include "rendering/effects/RaycastImpactSpawner.h"

#include "rendering/effects/ColorHelper.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/particles/ParticleSystemRenderer.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/rendering/Gizmos.h"

namespace orvane {

namespace {
// Delays up to this cast at once instead of going through Invoke.
constexpr float kMinDelay = 0.001f;
constexpr float kMinLifetime = 0.0001f;
constexpr float kImpactKeepHue = -0.9f;
}  // namespace

void RaycastImpactSpawner::CollectBeamSystems() {
    // Searches from the root, so beams may sit anywhere in the hierarchy, not only below this
    // object.
    beamSystems = transform()->root()->GetComponentsInChildren<engine::ParticleSystem>();
    beamsCollected_ = true;
}

void RaycastImpactSpawner::Begin() {
    // Only forgets the earlier instances, without destroying them, so the next hit creates new
    // ones.
    spawned.clear();
    // Keeps Update from casting before the delay has passed.
    following = false;
    // The first enable comes before start; an immediate cast needs the beams already.
    if (!beamsCollected_) CollectBeamSystems();
    if (delay > kMinDelay) Invoke(CastMethodName, delay);
    else CastAndPlace();
}

void RaycastImpactSpawner::CastAndPlace() {
    auto self = transform();
    const engine::Vector3 origin = self->position();
    engine::RaycastHit hit;
    // A miss leaves the instances and the beam lengths as they were.
    if (engine::Physics::Raycast(origin, self->forward(), hit, maxDistance)) {
        engine::Transform* hitTransform = hit.transform();
        const engine::Vector3 place = snapToHitObject && hitTransform ? hitTransform->position()
                                                                      : hit.point() + hit.normal() * normalOffset;
        // Taken from the hit point even when instances are offset or snapped elsewhere. A hit at
        // (0, 0, 5) with normal (0, 0, -1) and offset 0.5 places them at (0, 0, 4.5) and aims at
        // (0, 0, 4).
        const engine::Vector3 lookTarget = hit.point() + hit.normal();
        if (!HitDetected.empty()) {
            HitEventArgs args;
            args.point = hit.point();
            args.collider = engine::Ref<engine::Collider>(hit.collider());
            if (hitTransform) args.gameObject = hitTransform->gameObject();
            HitDetected.Invoke(this, args);
        }
        const float length = engine::Vector3::Distance(origin, hit.point());
        for (const auto& beam : beamSystems) {
            if (!beam || beam->gameObjectPtr()->name().find(BeamNameMarker) == std::string::npos) continue;
            auto renderer = beam->GetComponent<engine::ParticleSystemRenderer>();
            const float size = beam->main().startSize().constant();
            // A beam without a size cannot be stretched to a length.
            if (!renderer || size == 0.0f) continue;
            // The length scale is a multiple of the particle size: a hit 10 away with start size
            // 0.5 needs 20.
            renderer->set_lengthScale(length / size);
        }
        if (!spawned.empty()) {
            for (const auto& instance : spawned) {
                // Entries stay in the list after their instance is destroyed, so an expired impact
                // is not replaced until the next enable.
                if (!instance) continue;
                auto t = instance->transform();
                t->set_position(place);
                if (orientToNormal) t->LookAt(lookTarget);
            }
        } else {
            for (const auto& prefab : impactPrefabs) {
                if (!prefab) continue;
                auto instance = engine::Object::Instantiate(prefab, place, engine::Quaternion::identity());
                if (!instance) continue;
                spawned.push_back(instance);
                if (hue > kImpactKeepHue) ColorHelper::ChangeHue(instance.get(), hue);
                auto t = instance->transform();
                if (!impactInWorld) t->SetParent(self.get(), true);
                if (orientToNormal) t->LookAt(lookTarget);
                if (instanceLifetime > kMinLifetime) engine::Object::Destroy(instance.get(), instanceLifetime);
            }
        }
    }
    // Set after a miss as well, so the casts go on until something comes into reach.
    if (followHit) following = true;
}

void RaycastImpactSpawner::Cleanup() {
    // Otherwise the instances last until their own lifetime ends.
    if (!destroyOnDisable) return;
    for (const auto& instance : spawned)
        if (instance) engine::Object::Destroy(instance.get());
}

void RaycastImpactSpawner::Update() {
    if (following) CastAndPlace();
}

void RaycastImpactSpawner::OnDrawGizmos() {
    auto self = transform();
    engine::Gizmos::set_color(engine::Color(0, 0, 1, 1));
    engine::Gizmos::DrawLine(self->position(), self->position() + self->forward() * maxDistance);
}

void RaycastImpactSpawner::RegisterMessages(engine::MessageTable<RaycastImpactSpawner>& m) {
    // Binds the name that Begin passes to Invoke; the delayed cast relies on both using the same
    // constant.
    m.Add(CastMethodName, &RaycastImpactSpawner::CastAndPlace);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::RaycastImpactSpawner, RaycastImpactSpawner)
