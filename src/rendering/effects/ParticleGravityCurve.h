#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Drives the gravity modifier of the particle system on its object along a curve for one duration
// after every enable (no loop): constantMin = curve value times minMultiplier, constantMax = curve
// value times maxMultiplier. Each enable first restores the gravity recorded at awake.
class ParticleGravityCurve : public engine::MonoBehaviour {
public:
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float duration = 3.0f;
    float minMultiplier = 1.0f;
    float maxMultiplier = 1.0f;
    // The system whose main module is driven.
    engine::Ref<engine::ParticleSystem> particleSystem;
    float startTime = 0.0f;
    float initialMin = 0.0f;
    float initialMax = 0.0f;

    static void DescribeFields(engine::Fields<ParticleGravityCurve>& f) {
        using C = ParticleGravityCurve;
        f("curve", &C::curve)("duration", &C::duration)("minMultiplier", &C::minMultiplier)(
            "maxMultiplier", &C::maxMultiplier);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace orvane
