/*
 * Owns two passes and the texture handle they share. Create builds the passes, AddRenderPasses
 * queues them, and SetupRenderPasses fits the handle to the camera and gives it to both, as the
 * copy's destination and as the draw's global texture. Their events, not the order of queueing,
 * place the draw ahead of the copy.
 */
#include "rendering/features/CameraColorCopyFeature.h"

#include "engine/core/TypeRegistry.h"
#include "render/ScriptableRenderer.h"

#include <string>

namespace orvane {

void CameraColorCopyFeature::Create() {
    copyPass_ = std::make_unique<CameraColorCopyPass>();
    copyPass_->set_renderPassEvent(render::RenderPassEvent::AfterRenderingTransparents);
    drawPass_ = std::make_unique<GlobalTextureDrawPass>();
    drawPass_->set_renderPassEvent(render::RenderPassEvent::BeforeRenderingOpaques);
}

void CameraColorCopyFeature::AddRenderPasses(render::ScriptableRenderer& renderer,
                                             render::RenderingData& /*renderingData*/) {
    renderer.EnqueuePass(copyPass_.get());
    renderer.EnqueuePass(drawPass_.get());
}

void CameraColorCopyFeature::SetupRenderPasses(render::ScriptableRenderer& renderer,
                                               const render::RenderingData& renderingData) {
    if (!copyPass_ || !drawPass_) return;
    engine::RenderTextureDescriptor desc = renderingData.cameraData.cameraTargetDescriptor;
    // The camera's descriptor may ask for multisampling and depth, neither of which a sampled
    // colour copy needs.
    desc.msaaSamples = 1;
    desc.depthBufferBits = 0;
    const std::string name = settings.textureName.empty() ? std::string(kDefaultTextureName) : settings.textureName;
    // A handle that still fits is kept, and with it the copy that the next frame's draw reads.
    render::RenderingUtils::ReAllocateIfNeeded(target_, desc, engine::FilterMode::Bilinear,
                                               engine::TextureWrapMode::Clamp, false, 1, 0.0f, name);
    drawPass_->ConfigureClear(engine::ClearFlag::None, engine::Color::black());
    copyPass_->Setup(renderer.cameraColorTargetHandle(), target_);
    drawPass_->Setup(settings.material, target_, name);
}

void CameraColorCopyFeature::Dispose() {
    if (target_) target_->Release();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::CameraColorCopyFeature, CameraColorCopyFeature)
