#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Camera.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// The walking head bob: the camera's local position swings along a curve, horizontally and
// vertically, at a rate of the speed over the base interval.
class CurveBob {
public:
    float HorizontalRange = 0.33f;
    float VerticalRange = 0.33f;
    engine::AnimationCurve BobCurve{{0.0f, 0.0f}, {0.5f, 1.0f}, {1.0f, 0.0f}, {1.5f, -1.0f}, {2.0f, 0.0f}};
    float VerticalToHorizontalRatio = 1.0f;
    float HorizontalCyclePosition = 0.0f;
    float VerticalCyclePosition = 0.0f;
    float BaseInterval = 0.0f;
    engine::Vector3 Origin;
    float CurveLength = 0.0f;  // the time of the curve's last key

    void Setup(const engine::Camera& camera, float baseInterval);
    // The bobbed local position (z is 0), then the cycle moves on by speed × frame time / base
    // interval. A base interval of 0 or less keeps the cycle where it is.
    engine::Vector3 DoHeadBob(float speed);

    static void DescribeFields(engine::Fields<CurveBob>& f) {
        using C = CurveBob;
        f("HorizontalRange", &C::HorizontalRange)("VerticalRange", &C::VerticalRange)(
            "BobCurve", &C::BobCurve)("VerticalToHorizontalRatio", &C::VerticalToHorizontalRatio);
    }
};

}  // namespace orvane
