/*
 * Works on the gravity constants in three stages: Awake records them, OnEnable puts them back and
 * restarts the clock, and Update overwrites them while time remains.
 */
#include "rendering/effects/ParticleGravityCurve.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void ParticleGravityCurve::Awake() {
    particleSystem = GetComponent<engine::ParticleSystem>();
    if (!particleSystem) return;
    const engine::MinMaxCurve g = particleSystem->main().gravityModifier();
    initialMin = g.constantMin();
    initialMax = g.constantMax();
}

void ParticleGravityCurve::OnEnable() {
    startTime = engine::Time::time();
    if (!particleSystem) return;
    auto main = particleSystem->main();
    engine::MinMaxCurve g = main.gravityModifier();
    g.set_constantMin(initialMin);
    g.set_constantMax(initialMax);
    main.set_gravityModifier(g);
}

void ParticleGravityCurve::Update() {
    const float elapsed = engine::Time::time() - startTime;
    // Once time is up, the last written gravity stays until the next enable. A duration of 0
    // returns here, before the division.
    if (elapsed >= duration || !particleSystem) return;
    // With duration 3, 1.5 seconds in, the curve is read at 0.5.
    const float c = curve.Evaluate(elapsed / duration);
    auto main = particleSystem->main();
    engine::MinMaxCurve g = main.gravityModifier();
    g.set_constantMin(c * minMultiplier);
    g.set_constantMax(c * maxMultiplier);
    main.set_gravityModifier(g);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ParticleGravityCurve, ParticleGravityCurve)
