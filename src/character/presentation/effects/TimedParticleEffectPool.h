#pragma once

#include "character/utilities/ComponentPool.h"
#include "character/presentation/effects/TimedParticleEffect.h"

namespace orvane {

// The scene's pool of timed particle effects.
class TimedParticleEffectPool : public ComponentPool<TimedParticleEffectPool, TimedParticleEffect> {};

}  // namespace orvane
