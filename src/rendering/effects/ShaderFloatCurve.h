#pragma once

#include "rendering/effects/ShaderPropertyName.h"

#include "engine/animation/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"

#include <string>

namespace orvane {

// Drives one shader float of its renderer's property block along a curve, from every enable:
// value = curve value times multiplier.
class ShaderFloatCurve : public engine::MonoBehaviour {
public:
    ShaderPropertyName shaderProperty = ShaderPropertyName::Cutout;
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float duration = 1.0f;
    float multiplier = 1.0f;
    bool loop = false;
    bool isPlaying = false;
    float startTime = 0.0f;
    int32_t propertyId = 0;
    std::string propertyName;
    engine::MaterialPropertyBlock propertyBlock;
    // The renderer on the object when not set.
    engine::Ref<engine::Renderer> targetRenderer;

    static void DescribeFields(engine::Fields<ShaderFloatCurve>& f) {
        using C = ShaderFloatCurve;
        f("shaderProperty", &C::shaderProperty)("curve", &C::curve)("duration", &C::duration)(
            "multiplier", &C::multiplier)("loop", &C::loop)("targetRenderer", &C::targetRenderer);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Write(float value);
};

}  // namespace orvane
