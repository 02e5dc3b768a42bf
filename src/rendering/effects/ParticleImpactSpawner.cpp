/*
 * Turns each particle collision message into one prefab instance per contact, with collisionEvents
 * as a buffer reused between messages.
 */
#include "rendering/effects/ParticleImpactSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"

namespace orvane {

void ParticleImpactSpawner::Start() {
    collisionEvents.clear();
    system = GetComponent<engine::ParticleSystem>();
}

void ParticleImpactSpawner::OnParticleCollision(engine::GameObject* other) {
    if (!system || !impactPrefab) return;
    // The returned count bounds the loop, not the vector's size, because the buffer is kept
    // between calls.
    const int32_t count = system->GetCollisionEvents(other, collisionEvents);
    for (int32_t i = 0; i < count; ++i) {
        const engine::Quaternion rotation =
            rotationSource ? rotationSource->transform()->rotation() : engine::Quaternion::identity();
        auto impact = engine::Object::Instantiate(impactPrefab, collisionEvents[i].intersection(), rotation);
        // Destruction is scheduled at spawn, so no list of live impacts is needed.
        if (impact) engine::Object::Destroy(impact.get(), lifetime);
    }
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ParticleImpactSpawner, ParticleImpactSpawner)
