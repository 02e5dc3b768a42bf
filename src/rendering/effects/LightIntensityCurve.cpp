#include "rendering/effects/LightIntensityCurve.h"

#include "rendering/effects/CurveTiming.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void LightIntensityCurve::Awake() {
    targetLight = GetComponent<engine::Light>();
    if (targetLight) targetLight->set_intensity(curve.Evaluate(0.0f));
}

void LightIntensityCurve::OnEnable() {
    startTime = engine::Time::time();
    isPlaying = true;
}

void LightIntensityCurve::Update() {
    const float elapsed = engine::Time::time() - startTime;
    if (isPlaying && targetLight) {
        targetLight->set_intensity(curve.Evaluate(effect_timing::CurveTime(elapsed, duration)) * multiplier);
        targetLight->set_shadows(useShadows ? engine::LightShadows::Soft : engine::LightShadows::None);
    }
    effect_timing::EndOrRestart(elapsed, duration, loop, engine::Time::time(), startTime, isPlaying);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::LightIntensityCurve, LightIntensityCurve)
