#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector3.h"
#include "engine/serialization/Fields.h"

#include <limits>

namespace orvane {

// Scales its object with its depth in the main camera's view, so that it keeps the apparent size it
// has at the depth of ReferencePoint. The scale is written only when the depth ratio changed, and
// kept as it is while the ratio is not a finite number (a reference point at depth 0).
class CameraDepthScaler : public engine::MonoBehaviour {
public:
    engine::Vector3 ReferencePoint{0.0f, 0.0f, 0.0f};
    bool UseUnitScale = true;
    float ReferenceDepth = 0.0f;
    engine::Vector3 BaseScale{1.0f, 1.0f, 1.0f};
    float LastRatio = std::numeric_limits<float>::infinity();

    // Takes the reference depth (when there is a main camera) and the authored scale.
    void Start() override;
    void Update() override;
    // (event binding) Back to the authored scale; the next frame computes the scale again.
    void Restore();

    static void DescribeFields(engine::Fields<CameraDepthScaler>& f) {
        f("ReferencePoint", &CameraDepthScaler::ReferencePoint)("UseUnitScale", &CameraDepthScaler::UseUnitScale);
    }
    static void RegisterMessages(engine::MessageTable<CameraDepthScaler>& m) { m.Add("Restore", &CameraDepthScaler::Restore); }

private:
    bool hasReference_ = false;
};

}  // namespace orvane
