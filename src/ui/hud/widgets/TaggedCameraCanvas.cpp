/*
 * Start looks up the camera object by name, hands its camera to the viewport fitter and the
 * canvas, and caches the graphics of objectA and objectB. OnObjectReported relies on those cached
 * graphics and only switches their objects on.
 */
#include "ui/hud/widgets/TaggedCameraCanvas.h"

#include "ui/hud/windows/CameraViewportFitter.h"

#include "engine/core/TypeRegistry.h"
#include "engine/rendering/Camera.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::TaggedCameraCanvas, TaggedCameraCanvas)

namespace orvane {

void TaggedCameraCanvas::Start() {
    const engine::Ref<engine::GameObject> cameraObject = engine::GameObject::Find(CameraObjectName);
    // Without the camera object the graphics aren't cached either, so later reports have no
    // effect.
    if (!cameraObject) return;
    const engine::Ref<engine::Camera> camera = cameraObject->GetComponent<engine::Camera>();
    CameraViewportFitter::AttachTo(camera);
    if (canvas) {
        canvas->set_worldCamera(camera);
        canvas->set_planeDistance(PlaneDistance);
    }
    if (objectA) componentA = objectA->GetComponent<ui::Graphic>();
    if (objectB) componentB = objectB->GetComponent<ui::Graphic>();
}

void TaggedCameraCanvas::OnObjectReported(const engine::Ref<engine::GameObject>& object) {
    if (!componentA || !object) return;
    if (object->CompareTag(TagA)) componentA->gameObject()->SetActive(true);
    if (object->CompareTag(TagB) && componentB) componentB->gameObject()->SetActive(true);
}

}  // namespace orvane
