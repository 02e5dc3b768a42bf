#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/particles/WindZone.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Drives the wind zone on its object along a curve, from every enable: windMain = -(curve value times
// multiplier), so a rising curve blows harder toward the effect.
class WindStrengthCurve : public engine::MonoBehaviour {
public:
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float duration = 1.0f;
    float multiplier = 1.0f;
    bool loop = false;
    bool isPlaying = false;
    float startTime = 0.0f;
    engine::Ref<engine::WindZone> windZone;

    static void DescribeFields(engine::Fields<WindStrengthCurve>& f) {
        using C = WindStrengthCurve;
        f("curve", &C::curve)("duration", &C::duration)("multiplier", &C::multiplier)("loop", &C::loop);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace orvane
