#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/physics/ForceMode.h"
#include "engine/serialization/Fields.h"

#include <string>

namespace orvane {

// For one duration after each enable (or forever when looping) pushes every body in a sphere around
// its object: strongest at the centre, nothing at the rim, with a strength over time from a curve.
// Options lift straight up instead (weaker with height), scale or destroy what is pushed, drive the
// bodies' drag over time, and keep to objects whose name holds a filter text.
class AreaForceEffect : public engine::MonoBehaviour {
public:
    float radius = 5.0f;
    float force = 1.0f;
    engine::AnimationCurve forceCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    engine::ForceMode forceMode = engine::ForceMode::Force;
    float duration = 1.0f;
    float curveMultiplier = 1.0f;
    bool loop = false;
    // Pushed objects nearer the centre than this are destroyed; 0 or less: none.
    float destroyDistance = -1.0f;
    bool scaleBodies = false;
    engine::AnimationCurve scaleCurve = engine::AnimationCurve::EaseInOut(1.0f, 1.0f, 1.0f, 1.0f);
    bool upward = false;
    engine::AnimationCurve dragCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 0.0f, 1.0f);
    // Seconds of the drag curve; 0 or less leaves drag alone.
    float dragDuration = -1.0f;
    float dragMultiplier = -1.0f;
    std::string nameFilter;
    // Extra factor other components may change while the effect plays; 1 again on every enable.
    float forceScale = 1.0f;
    bool isPlaying = false;
    float startTime = 0.0f;
    engine::Ref<engine::Transform> cachedTransform;

    static void DescribeFields(engine::Fields<AreaForceEffect>& f) {
        using C = AreaForceEffect;
        f("radius", &C::radius)("force", &C::force)("forceCurve", &C::forceCurve)("forceMode", &C::forceMode)(
            "duration", &C::duration)("curveMultiplier", &C::curveMultiplier)("loop", &C::loop)(
            "destroyDistance", &C::destroyDistance)("scaleBodies", &C::scaleBodies)("scaleCurve", &C::scaleCurve)(
            "upward", &C::upward)("dragCurve", &C::dragCurve)("dragDuration", &C::dragDuration)(
            "dragMultiplier", &C::dragMultiplier)("nameFilter", &C::nameFilter)("forceScale", &C::forceScale);
    }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void OnDrawGizmos() override;

private:
    void PushBodies(float elapsed);
};

}  // namespace orvane
