#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

// What the noise changes: the particle's position, its velocity, or its position scaled by its speed
// with the velocity steered toward the noise.
enum class TurbulenceTarget : int32_t { Position = 0, Velocity = 1, SpeedScaled = 2 };
// Updates a second when paced by the clock: 80 or 40. Any other value never updates by the clock.
enum class TurbulenceQuality : int32_t { HighRate = 0, LowRate = 1 };

// Shakes the particles of the system on its object with scrolling Perlin noise. It updates at a fixed
// rate, or with the display's vertical sync, and each update moves one of two halves of the particles
// with double weight.
class ParticleTurbulence : public engine::MonoBehaviour {
public:
    float strength = 1.0f;
    bool useLifetimeCurve = false;
    float startDelay = 0.0f;
    engine::AnimationCurve lifetimeCurve = engine::AnimationCurve::EaseInOut(1.0f, 1.0f, 1.0f, 1.0f);
    engine::Vector3 frequency{1, 1, 1};
    engine::Vector3 scrollSpeed{0.5f, 0.5f, 0.5f};
    engine::Vector3 amplitude{5, 5, 5};
    engine::Vector3 addedForce{0, 0, 0};
    bool useTimeOffset = true;
    TurbulenceTarget target = TurbulenceTarget::Position;
    TurbulenceQuality quality = TurbulenceQuality::HighRate;
    // Above 0.0000001: a particle weighted below it by the lifetime curve calls the whole update off.
    float threshold = 0.0f;
    engine::AnimationCurve distanceCurve = engine::AnimationCurve::EaseInOut(0.0f, 1.0f, 1.0f, 1.0f);
    // Distance at distance-curve time 1; 0 or less: no falloff.
    float falloffDistance = -1.0f;

    float lastRealtime = 0.0f;
    engine::Vector3 noiseOffset;
    float frameDelta = 0.0f;
    // Time gathered since the last update while paced by the clock.
    float pendingTime = 0.0f;
    std::vector<engine::ParticleSystem::Particle> particles;
    engine::Ref<engine::ParticleSystem> particleSystem;
    float rateTimer = 0.0f;
    int32_t sliceIndex = 0;
    float interval = 0.0f;
    int32_t updatesPerSecond = 0;
    int32_t slices = 2;
    int32_t appliedQuality = 0;
    bool alternate = false;
    engine::Ref<engine::Transform> cachedTransform;
    float elapsed = 0.0f;

    // Sets the update rate of the quality (80 or 40 a second, two slices); another quality leaves it.
    void ApplyQualityRate();
    // One update of one slice.
    void ApplyNoise();

    static void DescribeFields(engine::Fields<ParticleTurbulence>& f) {
        using C = ParticleTurbulence;
        f("strength", &C::strength)("useLifetimeCurve", &C::useLifetimeCurve)("startDelay", &C::startDelay)(
            "lifetimeCurve", &C::lifetimeCurve)("frequency", &C::frequency)("scrollSpeed", &C::scrollSpeed)(
            "amplitude", &C::amplitude)("addedForce", &C::addedForce)("useTimeOffset", &C::useTimeOffset)(
            "target", &C::target)("quality", &C::quality)("threshold", &C::threshold)(
            "distanceCurve", &C::distanceCurve)("falloffDistance", &C::falloffDistance);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace orvane
