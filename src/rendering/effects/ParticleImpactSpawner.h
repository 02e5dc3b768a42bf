#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleCollisionEvent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

// Spawns an impact effect at every point where its particle system's particles hit an object.
class ParticleImpactSpawner : public engine::MonoBehaviour {
public:
    engine::Ref<engine::GameObject> impactPrefab;
    float lifetime = 5.0f;
    // Impacts take this object's rotation; the identity without it.
    engine::Ref<engine::GameObject> rotationSource;
    std::vector<engine::ParticleCollisionEvent> collisionEvents;
    engine::Ref<engine::ParticleSystem> system;

    static void DescribeFields(engine::Fields<ParticleImpactSpawner>& f) {
        f("impactPrefab", &ParticleImpactSpawner::impactPrefab)("lifetime", &ParticleImpactSpawner::lifetime)(
            "rotationSource", &ParticleImpactSpawner::rotationSource);
    }

    void OnParticleCollision(engine::GameObject* other) override;

protected:
    void Start() override;
};

}  // namespace orvane
