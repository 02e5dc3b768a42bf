/*
 * Blends the light's intensity anew each frame from time-driven noise; with the default fields, a
 * noise of 0.5 gives 0.5 + 1.0 * 0.5 = 1.0.
 */
#include "presentation/effects/LightFlicker.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"

namespace orvane {

void LightFlicker::Update() {
    using engine::Mathf;
    const float noise = Mathf::PerlinNoise(Speed * engine::Time::time(), 0.0f);
    const float e = Mathf::Clamp01(noise * Amplitude);
    Light->set_intensity(MinIntensity + (MaxIntensity - MinIntensity) * e);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::LightFlicker, LightFlicker)
