#pragma once

#include "character/ComponentPool.h"
#include "character/presentation/TimedParticleEffect.h"

namespace orvane {

// The scene's pool of timed particle effects.
class TimedParticleEffectPool : public ComponentPool<TimedParticleEffectPool, TimedParticleEffect> {};

}  // namespace orvane
