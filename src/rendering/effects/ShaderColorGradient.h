#pragma once

#include "rendering/effects/ShaderPropertyName.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/particles/Gradient.h"
#include "engine/rendering/MaterialPropertyBlock.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"

#include <string>

namespace orvane {

// Drives one shader colour of its renderer's property block along a gradient, from every enable:
// value = gradient colour times the shared material's colour, component-wise, alpha included. With a
// hue set, both colours take that hue first.
class ShaderColorGradient : public engine::MonoBehaviour {
public:
    ShaderPropertyName shaderProperty = ShaderPropertyName::TintColor;
    engine::Gradient gradient;
    float duration = 1.0f;
    bool loop = false;
    // A hue in turns; -0.9 or less keeps the colours' own hues.
    float hue = -1.0f;
    bool isPlaying = false;
    int32_t propertyId = 0;
    float startTime = 0.0f;
    engine::Color startColor;
    std::string propertyName;
    engine::MaterialPropertyBlock propertyBlock;
    // The renderer on the object when not set.
    engine::Ref<engine::Renderer> targetRenderer;

    static void DescribeFields(engine::Fields<ShaderColorGradient>& f) {
        using C = ShaderColorGradient;
        f("shaderProperty", &C::shaderProperty)("gradient", &C::gradient)("duration", &C::duration)("loop", &C::loop)(
            "hue", &C::hue)("targetRenderer", &C::targetRenderer);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    engine::Color MaterialColor() const;
};

}  // namespace orvane
