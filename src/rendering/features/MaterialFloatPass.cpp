/*
 * Writes the current settings value into a material and blits the camera colour through it. Scene
 * view cameras, a missing colour target and a missing material each end Execute before a command
 * buffer is taken.
 */
#include "rendering/features/MaterialFloatPass.h"

#include "render/Blitter.h"
#include "render/ScriptableRenderer.h"

#include <utility>

namespace orvane {

// The settings pointer is not owned: it must be non-null here and stay valid as long as the pass
// can execute.
MaterialFloatPass::MaterialFloatPass(const MaterialFloatSettings* settings, engine::Ref<engine::Material> material)
    : settings_(settings), material_(std::move(material)) {
    set_renderPassEvent(settings_->passEvent);
}

void MaterialFloatPass::Execute(render::ScriptableRenderContext& context, render::RenderingData& renderingData) {
    if (renderingData.cameraData.isSceneViewCamera()) return;
    render::ScriptableRenderer* renderer = renderingData.cameraData.renderer;
    const std::shared_ptr<render::RTHandle> color = renderer ? renderer->cameraColorTargetHandle() : nullptr;
    if (!color) return;
    engine::Material* material = material_.get();
    if (!material) return;

    engine::CommandBuffer* cmd = render::CommandBufferPool::Get(kProfilingName);
    material->SetFloat(kFloatPropertyName, settings_->value);
    render::Blitter::BlitCameraTexture(*cmd, color, color, material, 0);
    context.ExecuteCommandBuffer(*cmd);
    render::CommandBufferPool::Release(cmd);
}

}  // namespace orvane
