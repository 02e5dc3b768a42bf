#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Light.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Follows the main camera's height above the ground (smoothed) with the shadow distance, the sun's
// shadow bias and its shadow strength: near the ground short, biased, strong shadows; high up long
// ones that fade out.
class ShadowRangeTuner : public engine::MonoBehaviour {
public:
    // Height changes up to this are ignored.
    static constexpr float kHeightTolerance = 1.0f;

    engine::Ref<engine::Light> Sun;
    float MinimumHeight = 10.0f;
    float MinimumShadowDistance = 80.0f;
    float MinimumShadowBias = 1.0f;
    float MaximumHeight = 1000.0f;
    float MaximumShadowDistance = 10000.0f;
    float MaximumShadowBias = 0.1f;
    float AdaptTime = 1.0f;

    void Start() override;
    void Update() override;

    float SmoothedHeight() const { return smoothedHeight_; }
    float InitialShadowStrength() const { return initialShadowStrength_; }

    static void DescribeFields(engine::Fields<ShadowRangeTuner>& f) {
        using C = ShadowRangeTuner;
        f("Sun", &C::Sun)("MinimumHeight", &C::MinimumHeight)("MinimumShadowDistance", &C::MinimumShadowDistance)(
            "MinimumShadowBias", &C::MinimumShadowBias)("MaximumHeight", &C::MaximumHeight)(
            "MaximumShadowDistance", &C::MaximumShadowDistance)("MaximumShadowBias", &C::MaximumShadowBias)(
            "AdaptTime", &C::AdaptTime);
    }

private:
    float smoothedHeight_ = 0.0f;
    float heightChangeSpeed_ = 0.0f;
    float initialShadowStrength_ = 1.0f;
};

}  // namespace orvane
