/*
 * Animates an object's scale by sampling a curve with the time since enable; awake stores the
 * scale that each update multiplies.
 */
#include "rendering/effects/ScaleCurve.h"

#include "rendering/effects/CurveTiming.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void ScaleCurve::Awake() {
    cachedTransform = transform();
    // Read before the next line zeroes the scale; otherwise every later product would be zero.
    initialScale = cachedTransform->localScale();
    cachedTransform->set_localScale(engine::Vector3::zero());
    projector = GetComponent<engine::Projector>();
}

void ScaleCurve::OnEnable() {
    startTime = engine::Time::time();
    isPlaying = true;
    if (cachedTransform) cachedTransform->set_localScale(engine::Vector3::zero());
}

void ScaleCurve::Update() {
    const float elapsed = engine::Time::time() - startTime;
    if (isPlaying && cachedTransform) {
        const float v = curve.Evaluate(effect_timing::CurveTime(elapsed, duration)) * multiplier;
        cachedTransform->set_localScale(initialScale * v);
        // The size skips the initial scale: with scale 2, curve 0.5 and multiplier 3, the object
        // gets 3 and the projector 1.5.
        if (projector) projector->set_orthographicSize(v);
    }
    effect_timing::EndOrRestart(elapsed, duration, loop, engine::Time::time(), startTime, isPlaying);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ScaleCurve, ScaleCurve)
