/*
 * Rescales a particle system's limit, rates and bursts in place by one factor. Bursts are handled
 * apart from the rates, so a caller that wants both must call both functions.
 */
#include "rendering/effects/ParticleScaling.h"

#include <algorithm>
#include <vector>

namespace orvane::particle_scaling {

namespace {
// Tests each constant on its own: a range of 0.5 to 4 with factor 0.5 becomes 0.5 to 2.
void ScaleAboveOne(engine::MinMaxCurve& rate, float factor) {
    if (rate.constantMin() > 1.0f) rate.set_constantMin(rate.constantMin() * factor);
    if (rate.constantMax() > 1.0f) rate.set_constantMax(rate.constantMax() * factor);
}

int16_t ScaledCount(int16_t count, float factor) {
    return count > 1 ? static_cast<int16_t>(static_cast<float>(count) * factor) : count;
}
}  // namespace

bool ScaleCountsAndRates(engine::ParticleSystem& ps, float factor) {
    auto main = ps.main();
    // A limit of 100 with factor 0.001 truncates to 0 and is raised to 1.
    main.set_maxParticles(std::max(1, static_cast<int32_t>(static_cast<float>(main.maxParticles()) * factor)));
    auto emission = ps.emission();
    if (!emission.enabled()) return false;
    engine::MinMaxCurve r = emission.rateOverTime();
    ScaleAboveOne(r, factor);
    emission.set_rateOverTime(r);
    engine::MinMaxCurve d = emission.rateOverDistance();
    if (d.constantMin() > 1.0f) {
        ScaleAboveOne(d, factor);
        emission.set_rateOverDistance(d);
    }
    return true;
}

void ScaleBursts(engine::ParticleSystem& ps, float factor) {
    auto emission = ps.emission();
    // The vector is sized before GetBursts fills it; the edits touch only these copies until
    // SetBursts stores them.
    std::vector<engine::ParticleSystem::Burst> bursts(static_cast<size_t>(emission.burstCount()));
    emission.GetBursts(bursts);
    for (auto& burst : bursts) {
        burst.set_minCount(ScaledCount(burst.minCount(), factor));
        burst.set_maxCount(ScaledCount(burst.maxCount(), factor));
    }
    emission.SetBursts(bursts);
}

}  // namespace orvane::particle_scaling
