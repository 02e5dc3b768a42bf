#pragma once

#include "character/utilities/SelfAnnouncer.h"

#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/serialization/Fields.h"

#include <memory>

namespace orvane {

// A pooled particle effect that hands itself back to its pool Duration seconds after it was played:
// its release timer ticks every frame and, once run out, announces the effect on every frame (also
// before the first play) until the pool has deactivated it.
class TimedParticleEffect : public SelfAnnouncer {
public:
    float Duration = 3.0f;

    // A new release timer over Duration (run when the effect wakes).
    void CreateTimer();
    // The object's own particle system, fetched once.
    void CacheParticles();
    // Restarts the timer and plays the particles with their children.
    void Play();
    // Clears the timer (the next frame hands the effect back) and stops the particles with their
    // children, clearing them.
    void Stop();

    const engine::Ref<engine::ParticleSystem>& Particles() const { return particles_; }
    const ReleaseTimer* Timer() const { return timer_.get(); }

    static void DescribeFields(engine::Fields<TimedParticleEffect>& f) { f("Duration", &TimedParticleEffect::Duration); }

protected:
    void Awake() override { CreateTimer(); }
    void Update() override;

private:
    ReleaseTimer& TimerRef() const;

    engine::Ref<engine::ParticleSystem> particles_;
    std::unique_ptr<ReleaseTimer> timer_;
};

}  // namespace orvane
