#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Light.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Drives the light on its object along a curve, from every enable: intensity = curve value times
// multiplier; every playing frame also sets its shadows (soft with useShadows, else none).
class LightIntensityCurve : public engine::MonoBehaviour {
public:
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float duration = 1.0f;
    float multiplier = 1.0f;
    bool loop = false;
    bool useShadows = false;
    bool isPlaying = false;
    float startTime = 0.0f;
    engine::Ref<engine::Light> targetLight;

    static void DescribeFields(engine::Fields<LightIntensityCurve>& f) {
        using C = LightIntensityCurve;
        f("curve", &C::curve)("duration", &C::duration)("multiplier", &C::multiplier)("loop", &C::loop)(
            "useShadows", &C::useShadows);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace orvane
