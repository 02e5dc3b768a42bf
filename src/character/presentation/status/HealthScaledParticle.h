#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// A particle effect on the player's body whose size follows the active body's health ratio: full
// scale at full health, shrinking with the ratio down to the minimum scale. It plays while the
// player has a body and the world runs, and stops once the player has none.
class HealthScaledParticle : public engine::MonoBehaviour {
public:
    float FullScale = 1.2f;
    float MinimumScale = 0.5f;
    engine::Ref<engine::ParticleSystem> Particles;

    // The scale for a health value: FullScale when current equals maximum, else the ratio times
    // FullScale clamped to MinimumScale..FullScale.
    float ScaleFor(float current, float maximum) const;

    static void DescribeFields(engine::Fields<HealthScaledParticle>& f) {
        f("FullScale", &HealthScaledParticle::FullScale)("MinimumScale", &HealthScaledParticle::MinimumScale)(
            "Particles", &HealthScaledParticle::Particles);
    }

protected:
    void Update() override;

private:
    void ApplyScale();
};

}  // namespace orvane
