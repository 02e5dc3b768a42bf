/*
 * Gives a camera's object a single fitter: AttachTo looks for an existing component first and adds
 * one only when none is found, so repeated calls yield the same fitter.
 */
#include "ui/hud/CameraViewportFitter.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

engine::Ref<CameraViewportFitter> CameraViewportFitter::AttachTo(const engine::Ref<engine::Camera>& camera) {
    const engine::Ref<engine::GameObject> object = camera->gameObject();
    if (engine::Ref<CameraViewportFitter> fitter = object->GetComponent<CameraViewportFitter>()) return fitter;
    return object->AddComponent<CameraViewportFitter>();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CameraViewportFitter, CameraViewportFitter)
