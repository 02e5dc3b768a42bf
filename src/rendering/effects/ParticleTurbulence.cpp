/*
 * Pushes particles with scrolling Perlin noise. Update advances the scroll and the timers, then
 * decides from the vertical sync count and the quality whether ApplyNoise runs this frame.
 * ApplyNoise handles one slice of the particles per call and writes the buffer back. The timers
 * and sliceIndex carry state between calls, so the result depends on earlier frames.
 */
#include "rendering/effects/ParticleTurbulence.h"

#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {
// Keeps divisions by a zero frequency finite, and is the level up to which the threshold counts as
// off.
constexpr float Tiny = 0.0000001f;
}  // namespace

// Other qualities keep the rate and slices already set, and only the interval is derived again: 80
// updates per second give 0.0125 seconds.
void ParticleTurbulence::ApplyQualityRate() {
    switch (quality) {
    case TurbulenceQuality::HighRate:
        updatesPerSecond = 80;
        slices = 2;
        break;
    case TurbulenceQuality::LowRate:
        updatesPerSecond = 40;
        slices = 2;
        break;
    default:
        break;
    }
    interval = 1.0f / static_cast<float>(updatesPerSecond);
}

void ParticleTurbulence::Awake() {
    cachedTransform = transform();
    particleSystem = GetComponent<engine::ParticleSystem>();
    if (particleSystem) {
        const auto needed = static_cast<size_t>(std::max(0, particleSystem->main().maxParticles()));
        if (particles.size() < needed) particles.resize(needed);
    }
    appliedQuality = static_cast<int32_t>(quality);
    ApplyQualityRate();
}

// Restarts only the start delay; the noise offset and the current slice carry on.
void ParticleTurbulence::OnEnable() { elapsed = 0.0f; }

// The player always plays, so time is the game clock's (the editor's real-time clock never applies).
void ParticleTurbulence::Update() {
    const float dt = engine::Time::deltaTime();
    frameDelta = dt;
    elapsed += dt;
    if (startDelay > elapsed) return;
    // Taking the offset from the clock gives components with equal scroll speeds the same noise;
    // summing it depends on how long this one has run.
    if (useTimeOffset) noiseOffset = scrollSpeed * engine::Time::time();
    else noiseOffset += scrollSpeed * dt;
    if (appliedQuality != static_cast<int32_t>(quality)) {
        appliedQuality = static_cast<int32_t>(quality);
        ApplyQualityRate();
    }
    rateTimer += dt;
    switch (engine::QualitySettings::vSyncCount()) {
    case 0:
        if (rateTimer >= interval) {
            rateTimer = 0.0f;
            ApplyNoise();
            pendingTime = 0.0f;
        } else {
            // Skipped time is saved for the next push. With an interval of 0.0125 and frames of
            // 0.005 seconds, two frames save 0.010 and the third applies 0.015.
            pendingTime += dt;
        }
        break;
    case 1:
        if (quality == TurbulenceQuality::HighRate) {
            ApplyNoise();
        } else if (quality == TurbulenceQuality::LowRate) {
            // Noise runs on every second frame, so 60 frames a second give 30 updates.
            alternate = !alternate;
            if (alternate) ApplyNoise();
        }
        break;
    case 2:
        ApplyNoise();
        break;
    default:
        break;
    }
}

void ParticleTurbulence::ApplyNoise() {
    using engine::Mathf;
    using engine::Vector3;
    if (!particleSystem) return;
    const int32_t count = particleSystem->GetParticles(particles);
    int32_t start = 0;
    int32_t end = count;
    float weight = 1.0f;
    // With 100 particles and 2 slices, index 0 covers 0 to 49 and index 1 covers 50 to 99. The
    // weight of 2 makes up for each particle being pushed only every second call.
    if (slices > 1) {
        start = (count / slices) * sliceIndex;
        end = static_cast<int32_t>(
            std::ceil(static_cast<float>(sliceIndex + 1) * (static_cast<float>(count) / static_cast<float>(slices))));
        end = std::min(end, count);
        weight = static_cast<float>(slices);
    }
    const Vector3 o = noiseOffset;
    const float m = pendingTime + frameDelta;
    const Vector3 origin = cachedTransform ? cachedTransform->position() : Vector3::zero();
    for (int32_t i = start; i < end; ++i) {
        auto p = particles[static_cast<size_t>(i)];
        float lw = 1.0f;
        if (useLifetimeCurve) lw = lifetimeCurve.Evaluate(1.0f - p.remainingLifetime() / p.startLifetime());
        // One weak particle calls the whole update off: nothing is written and the slice is tried again.
        if (threshold > Tiny && lw < threshold) return;
        const Vector3 position = p.position();
        // Frequency is a divisor here, so larger values stretch the noise over a wider space.
        const Vector3 n(position.x / (frequency.x + Tiny), position.y / (frequency.y + Tiny),
                        position.z / (frequency.z + Tiny));
        // Noise from 0 to 1 is mapped to -1 to 1, so 0.75 becomes 0.5. Each axis samples a
        // different pair of coordinates, which keeps the three components from moving alike.
        const float fx = (Mathf::PerlinNoise(n.z - o.z, n.y - o.y) * 2.0f - 1.0f) * amplitude.x * m;
        const float fy = (Mathf::PerlinNoise(n.x - o.x, n.z - o.z) * 2.0f - 1.0f) * amplitude.y * m;
        const float fz = (Mathf::PerlinNoise(n.y - o.y, n.x - o.x) * 2.0f - 1.0f) * amplitude.z * m;
        const Vector3 force = Vector3(fx, fy, fz) * (lw * strength * weight);
        float fo = 1.0f;
        // A distance of 0 or less turns falloff off; with 10, a particle 5 units away reads the
        // curve at 0.5.
        if (falloffDistance > 0.0f) {
            fo = distanceCurve.Evaluate(Mathf::Clamp01((position - origin).magnitude() / falloffDistance));
        }
        switch (target) {
        case TurbulenceTarget::Position:
            p.set_position(position + force * fo);
            break;
        case TurbulenceTarget::Velocity:
            p.set_velocity(p.velocity() + force * fo);
            break;
        case TurbulenceTarget::SpeedScaled:
            // The shift grows with speed, so a resting particle is not moved by it. The velocity
            // keeps 85 percent and takes only the direction of the force, not its size.
            p.set_position(position + force * p.velocity().magnitude());
            p.set_velocity(p.velocity() * 0.85f + force.normalized() * (0.15f * fo) + addedForce * fo);
            break;
        }
        // p is a copy, so without this store the changes would be lost.
        particles[static_cast<size_t>(i)] = p;
    }
    particleSystem->SetParticles(particles, count);
    // Reached only after a completed write, so the next call takes the following slice.
    if (++sliceIndex >= slices) sliceIndex = 0;
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ParticleTurbulence, ParticleTurbulence)
