/*
 * Registers the concrete pool type by name with the engine's type registry.
 */
#include "character/presentation/effects/TimedParticleEffectPool.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::TimedParticleEffectPool, TimedParticleEffectPool)
