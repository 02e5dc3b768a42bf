/*
 * Binds a texture under a global name and then draws the material's first pass with the camera
 * colour as source, in one command buffer, so the binding is in place when the draw runs. Setup
 * supplies material, handle and name beforehand. Without a material the global is not set either.
 */
#include "rendering/features/GlobalTextureDrawPass.h"

#include "render/Blitter.h"
#include "render/ScriptableRenderContext.h"
#include "render/ScriptableRenderer.h"

namespace orvane {

void GlobalTextureDrawPass::Setup(engine::Ref<engine::Material> material, std::shared_ptr<render::RTHandle> target,
                                  std::string name) {
    material_ = std::move(material);
    target_ = std::move(target);
    name_ = std::move(name);
}

void GlobalTextureDrawPass::Execute(render::ScriptableRenderContext& context,
                                    render::RenderingData& renderingData) {
    engine::Material* material = material_.get();
    if (!material) return;
    render::ScriptableRenderer* renderer = renderingData.cameraData.renderer;
    const std::shared_ptr<render::RTHandle> color = renderer ? renderer->cameraColorTargetHandle() : nullptr;

    engine::CommandBuffer* cmd = render::CommandBufferPool::Get(kProfilingName);
    cmd->SetGlobalTexture(name_, target_ ? target_->nameID() : engine::RenderTargetIdentifier());
    // Scale goes in xy and offset in zw: a scaling handle with factor (0.5, 0.5) gives (0.5, 0.5,
    // 0, 0), any other source (1, 1, 0, 0).
    const engine::Vector2 scale = color && color->useScaling() ? color->scaleFactor() : engine::Vector2(1.0f, 1.0f);
    render::Blitter::BlitTexture(*cmd, color, engine::Vector4(scale.x, scale.y, 0.0f, 0.0f), material, 0);
    context.ExecuteCommandBuffer(*cmd);
    render::CommandBufferPool::Release(cmd);
}

}  // namespace orvane
