#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Projector.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// Grows its object from nothing along a curve, from every enable: local scale = the scale at awake
// times (curve value times multiplier); a projector on the object gets that value as its size. The
// object shows at zero scale from awake and from every enable until the first update.
class ScaleCurve : public engine::MonoBehaviour {
public:
    engine::AnimationCurve curve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float duration = 1.0f;
    float multiplier = 1.0f;
    bool loop = false;
    bool isPlaying = false;
    float startTime = 0.0f;
    engine::Ref<engine::Transform> cachedTransform;
    engine::Ref<engine::Projector> projector;
    engine::Vector3 initialScale;

    static void DescribeFields(engine::Fields<ScaleCurve>& f) {
        using C = ScaleCurve;
        f("curve", &C::curve)("duration", &C::duration)("multiplier", &C::multiplier)("loop", &C::loop);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
};

}  // namespace orvane
