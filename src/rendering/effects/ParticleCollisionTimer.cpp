/*
 * Times the collision window by polling the game clock against startTime, which OnEnable resets,
 * so a re-enable before the end begins a full new window.
 */
#include "rendering/effects/ParticleCollisionTimer.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void ParticleCollisionTimer::Awake() { particleSystem = GetComponent<engine::ParticleSystem>(); }

void ParticleCollisionTimer::OnEnable() {
    startTime = engine::Time::time();
    if (particleSystem) particleSystem->collision().set_enabled(true);
}

void ParticleCollisionTimer::Update() {
    // Past the duration this repeats every frame, so collision switched on elsewhere lasts only
    // until the next Update.
    if (particleSystem && duration <= engine::Time::time() - startTime) particleSystem->collision().set_enabled(false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ParticleCollisionTimer, ParticleCollisionTimer)
