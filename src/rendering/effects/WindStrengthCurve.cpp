/*
 * Evaluates a curve over the time since the last enable and writes the negated result to the wind
 * zone that Awake looked up once.
 */
#include "rendering/effects/WindStrengthCurve.h"

#include "rendering/effects/CurveTiming.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void WindStrengthCurve::Awake() {
    windZone = GetComponent<engine::WindZone>();
    if (windZone) windZone->set_windMain(-curve.Evaluate(0.0f));
}

void WindStrengthCurve::OnEnable() {
    startTime = engine::Time::time();
    isPlaying = true;
}

void WindStrengthCurve::Update() {
    const float elapsed = engine::Time::time() - startTime;
    if (isPlaying && windZone)
        windZone->set_windMain(-(curve.Evaluate(effect_timing::CurveTime(elapsed, duration)) * multiplier));
    // Comes after the write, so a run that ends here has still applied this frame's value.
    effect_timing::EndOrRestart(elapsed, duration, loop, engine::Time::time(), startTime, isPlaying);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::WindStrengthCurve, WindStrengthCurve)
