#pragma once

#include "engine/particles/ParticleSystem.h"

namespace orvane::particle_scaling {

// Scales a system's particle limit (at least 1) and, when it emits, its emission rates: rates of 1 or
// less are kept, so sparse emitters keep emitting; the rate over distance only when its lower
// constant exceeds 1. False when the emission module is off (only the limit changed).
bool ScaleCountsAndRates(engine::ParticleSystem& ps, float factor);
// Scales every burst count above 1 (truncated toward zero); counts of 1 stay.
void ScaleBursts(engine::ParticleSystem& ps, float factor);

}  // namespace orvane::particle_scaling
