/*
 * Samples a gradient with the time since enable, multiplies it by the material's colour and puts
 * the product in the renderer's property block, leaving the material untouched.
 */
#include "rendering/effects/ShaderColorGradient.h"

#include "rendering/effects/ColorHelper.h"
#include "rendering/effects/CurveTiming.h"

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Shader.h"

namespace orvane {

void ShaderColorGradient::Awake() {
    if (!targetRenderer) targetRenderer = GetComponent<engine::Renderer>();
    propertyName = orvane::ToString(shaderProperty);
    propertyId = engine::Shader::PropertyToID(propertyName);
    // Needs the property id from the line above.
    startColor = MaterialColor();
}

void ShaderColorGradient::OnEnable() {
    startTime = engine::Time::time();
    isPlaying = true;
    if (!targetRenderer) return;
    // Setting a block replaces the renderer's whole block, so the current one is fetched first to
    // keep its other properties.
    targetRenderer->GetPropertyBlock(propertyBlock);
    // Read afresh because a hue applied during an earlier run has overwritten this field.
    startColor = MaterialColor();
    propertyBlock.SetColor(propertyId, gradient.Evaluate(0.0f) * startColor);
    targetRenderer->SetPropertyBlock(propertyBlock);
}

void ShaderColorGradient::Update() {
    if (targetRenderer) targetRenderer->GetPropertyBlock(propertyBlock);
    const float elapsed = engine::Time::time() - startTime;
    if (isPlaying) {
        engine::Color c = gradient.Evaluate(effect_timing::CurveTime(elapsed, duration));
        if (hue > -0.9f) {
            c = ColorHelper::SetHue(c, hue);
            startColor = ColorHelper::SetHue(startColor, hue);
        }
        // For example, (0.5, 1, 1, 1) times (1, 0.5, 1, 1) gives (0.5, 0.5, 1, 1).
        propertyBlock.SetColor(propertyId, c * startColor);
    }
    effect_timing::EndOrRestart(elapsed, duration, loop, engine::Time::time(), startTime, isPlaying);
    if (targetRenderer) targetRenderer->SetPropertyBlock(propertyBlock);
}

engine::Color ShaderColorGradient::MaterialColor() const {
    // Reading the shared material avoids creating an instance for this renderer.
    const engine::Material* shared = targetRenderer ? targetRenderer->sharedMaterial() : nullptr;
    return shared ? shared->GetColor(propertyId) : engine::Color();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ShaderColorGradient, ShaderColorGradient)
