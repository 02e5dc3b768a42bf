/*
 * Records one blit between the two handles that Setup stored, so Setup has to run before Execute.
 * The command buffer comes from a pool and goes back to it within the same call.
 */
#include "rendering/features/CameraColorCopyPass.h"

#include "render/ScriptableRenderContext.h"

namespace orvane {

void CameraColorCopyPass::Setup(std::shared_ptr<render::RTHandle> source,
                                std::shared_ptr<render::RTHandle> destination) {
    source_ = std::move(source);
    destination_ = std::move(destination);
}

void CameraColorCopyPass::Execute(render::ScriptableRenderContext& context, render::RenderingData& renderingData) {
    if (renderingData.cameraData.cameraType != engine::CameraType::Game) return;
    engine::CommandBuffer* cmd = render::CommandBufferPool::Get(kProfilingName);
    Blit(*cmd, source_, destination_);
    context.ExecuteCommandBuffer(*cmd);
    render::CommandBufferPool::Release(cmd);
}

}  // namespace orvane
