/*
 * Samples one curve at two separate positions, for sideways and vertical swing, and advances both
 * after sampling. Setup must run first, because it supplies the rest position, the interval and
 * the curve length used for wrapping.
 */
#include "motor/samples/walkers/CurveBob.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace orvane {

void CurveBob::Setup(const engine::Camera& camera, float baseInterval) {
    BaseInterval = baseInterval;
    Origin = camera.transformPtr()->localPosition();
    const auto& keys = BobCurve.keys();
    CurveLength = keys.empty() ? 0.0f : keys.back().time;
}

engine::Vector3 CurveBob::DoHeadBob(float speed) {
    const float x = Origin.x + BobCurve.Evaluate(HorizontalCyclePosition) * HorizontalRange;
    const float y = Origin.y + BobCurve.Evaluate(VerticalCyclePosition) * VerticalRange;
    if (BaseInterval > 0.0f) {
        // Speed 5 over 0.02 s with interval 4 gives 0.025; a curve of length 2 thus repeats every
        // 8 units travelled.
        const float step = speed * engine::Time::deltaTime() / BaseInterval;
        HorizontalCyclePosition += step;
        VerticalCyclePosition += step * VerticalToHorizontalRatio;
        // Subtracting the length rather than resetting to 0 keeps the overshoot: 2.01 goes on at
        // 0.01.
        if (HorizontalCyclePosition > CurveLength) HorizontalCyclePosition -= CurveLength;
        if (VerticalCyclePosition > CurveLength) VerticalCyclePosition -= CurveLength;
    }
    return engine::Vector3(x, y, 0.0f);
}

}  // namespace orvane
