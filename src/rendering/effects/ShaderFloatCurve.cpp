/*
 * Samples a curve with the time since enable and sends each scaled value through one write path
 * into the renderer's property block.
 */
#include "rendering/effects/ShaderFloatCurve.h"

#include "rendering/effects/CurveTiming.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Shader.h"

namespace orvane {

void ShaderFloatCurve::Awake() {
    if (!targetRenderer) targetRenderer = GetComponent<engine::Renderer>();
    propertyName = orvane::ToString(shaderProperty);
    propertyId = engine::Shader::PropertyToID(propertyName);
}

void ShaderFloatCurve::OnEnable() {
    startTime = engine::Time::time();
    isPlaying = true;
    // Written at once so that the last run's value does not show before the first update.
    Write(curve.Evaluate(0.0f) * multiplier);
}

void ShaderFloatCurve::Update() {
    const float elapsed = engine::Time::time() - startTime;
    // Once playing ends nothing more is written, so the last value stays in the block.
    if (isPlaying) Write(curve.Evaluate(effect_timing::CurveTime(elapsed, duration)) * multiplier);
    effect_timing::EndOrRestart(elapsed, duration, loop, engine::Time::time(), startTime, isPlaying);
}

void ShaderFloatCurve::Write(float value) {
    if (!targetRenderer) return;
    // Fetched first because setting the block replaces all of its properties, not just this one.
    targetRenderer->GetPropertyBlock(propertyBlock);
    propertyBlock.SetFloat(propertyId, value);
    targetRenderer->SetPropertyBlock(propertyBlock);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ShaderFloatCurve, ShaderFloatCurve)
