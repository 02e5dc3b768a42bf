#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Light.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Drives a light's intensity between a minimum and a maximum on the engine's Perlin noise sampled
// along game time: intensity = min + (max - min) * clamp01(noise(speed * time, 0) * amplitude).
class LightFlicker : public engine::MonoBehaviour {
public:
    engine::Ref<engine::Light> Light;
    float MinIntensity = 0.5f;
    float MaxIntensity = 1.5f;
    // How fast the noise is sampled.
    float Speed = 1.0f;
    // Scale of the noise before clamping.
    float Amplitude = 1.0f;

    void Update() override;

    static void DescribeFields(engine::Fields<LightFlicker>& f) {
        using C = LightFlicker;
        f("Light", &C::Light)("MinIntensity", &C::MinIntensity)("MaxIntensity", &C::MaxIntensity)("Speed", &C::Speed)(
            "Amplitude", &C::Amplitude);
    }
};

}  // namespace orvane
