/*
 * Brackets one camera's rendering with two pipeline callbacks: the first switches the global fog
 * off, the second puts the saved setting back.
 */
#include "character/presentation/cameras/CameraFogToggle.h"

#include "engine/core/TypeRegistry.h"
#include "engine/rendering/RenderSettings.h"
#include "render/RenderPipelineManager.h"

namespace orvane {

void CameraFogToggle::Enable() {
    // Read once here, so a fog change made while the toggle is enabled is overwritten with this
    // value after the camera's next render.
    SavedFog = engine::RenderSettings::fog();
    render::RenderPipelineManager::beginCameraRendering().Add(
        [this](render::ScriptableRenderContext&, engine::Camera* camera) {
            if (camera && camera == Camera.get()) engine::RenderSettings::set_fog(false);
        },
        this);
    render::RenderPipelineManager::endCameraRendering().Add(
        [this](render::ScriptableRenderContext&, engine::Camera* camera) {
            if (camera && camera == Camera.get()) engine::RenderSettings::set_fog(SavedFog);
        },
        this);
}

void CameraFogToggle::Disable() {
    // Both callbacks capture this object as a raw pointer, so they must be removed before it goes
    // away.
    render::RenderPipelineManager::beginCameraRendering().RemoveOwner(this);
    render::RenderPipelineManager::endCameraRendering().RemoveOwner(this);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CameraFogToggle, CameraFogToggle)
