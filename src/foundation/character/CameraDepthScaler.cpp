#include "foundation/character/CameraDepthScaler.h"

#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"

#include <cmath>

namespace orvane {

void CameraDepthScaler::Start() {
    if (const engine::Camera* camera = engine::Camera::main()) {
        ReferenceDepth = camera->WorldToViewportPoint(ReferencePoint).z;
        hasReference_ = true;
    }
    BaseScale = transform()->localScale();
}

void CameraDepthScaler::Update() {
    const engine::Camera* camera = engine::Camera::main();
    if (!camera) return;
    if (!hasReference_) {
        // Started without a main camera: the first frame with one takes the reference depth.
        ReferenceDepth = camera->WorldToViewportPoint(ReferencePoint).z;
        hasReference_ = true;
    }
    const float ratio = camera->WorldToViewportPoint(transform()->position()).z / ReferenceDepth;
    // A reference point at depth 0 gives no ratio: the last scale stays.
    if (!std::isfinite(ratio)) return;
    if (ratio == LastRatio) return;
    LastRatio = ratio;
    const engine::Vector3 scale = UseUnitScale ? engine::Vector3(1.0f, 1.0f, 1.0f) : BaseScale;
    transform()->set_localScale(scale * ratio);
}

void CameraDepthScaler::Restore() {
    LastRatio = std::numeric_limits<float>::infinity();
    transform()->set_localScale(BaseScale);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CameraDepthScaler, CameraDepthScaler)
