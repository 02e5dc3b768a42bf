/*
 * Keeps a camera's picture at a fixed aspect ratio by shrinking and centring its viewport. Awake
 * stores the original rect, Refresh measures the camera's display, and FitViewport computes each
 * new rect from the stored one, so repeated fits do not add up.
 */
#include "ui/hud/windows/CameraViewportFitter.h"

#include "field/stage/CameraViewportFit.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Display.h"

#include <cmath>

namespace orvane {

engine::Ref<CameraViewportFitter> CameraViewportFitter::AttachTo(const engine::Ref<engine::Component>& camera) {
    if (!camera) return {};
    const engine::Ref<engine::GameObject> object = camera->gameObject();
    // An existing fitter is reused, so attaching twice leaves one per camera.
    if (engine::Ref<CameraViewportFitter> fitter = object->GetComponent<CameraViewportFitter>()) return fitter;
    return object->AddComponent<CameraViewportFitter>();
}

namespace {

// The field's cameras get their fitter through this.
[[maybe_unused]] const bool fitSet = [] {
    // Runs during static initialization, which lets field code attach fitters without including
    // this class.
    CameraViewportFit::Set([](const engine::Ref<engine::Component>& camera) { CameraViewportFitter::AttachTo(camera); });
    return true;
}();

}  // namespace

void CameraViewportFitter::Awake() {
    if (!targetCamera) targetCamera = gameObject()->GetComponent<engine::Camera>();
    if (targetCamera) baseRect = targetCamera->rect();
}

engine::Rect CameraViewportFitter::FitViewport(const engine::Rect& base, float aspect) {
    engine::Rect view = base;
    // For a full base rect and a display twice as wide as the target, the width becomes 0.5 and x
    // becomes 0.25. The size must be set first, because the offset is computed from it.
    if (aspect > TargetAspect) {
        view.set_width(TargetAspect / aspect * base.width());
        view.set_x((1.0f - base.x()) * (1.0f - view.width()) * 0.5f);
    } else if (aspect < TargetAspect) {
        view.set_height(aspect / TargetAspect * base.height());
        view.set_y((1.0f - base.y()) * (1.0f - view.height()) * 0.5f);
    }
    return view;
}

void CameraViewportFitter::Apply(float aspect) {
    if (targetCamera) targetCamera->set_rect(FitViewport(baseRect, aspect));
}

void CameraViewportFitter::Refresh() {
    if (!targetCamera) return;
    const std::vector<engine::Display*> displays = engine::Display::displays();
    const int32_t index = targetCamera->targetDisplay();
    // The sign is tested before the cast, which would turn a negative index into a huge one.
    if (index < 0 || static_cast<std::size_t>(index) >= displays.size() || !displays[index]) return;
    const int width = displays[index]->renderingWidth();
    const int height = displays[index]->renderingHeight();
    if (width <= 0 || height <= 0) return;
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // An unchanged aspect leaves the camera's rect untouched.
    if (!std::isfinite(aspect) || aspect == lastAspect) return;
    lastAspect = aspect;
    Apply(aspect);
}

void CameraViewportFitter::OnDisable() {
    // Gives the camera its original viewport back, unless its object is already gone.
    if (targetCamera && targetCamera->gameObject()) targetCamera->set_rect(baseRect);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CameraViewportFitter, CameraViewportFitter)
