/*
 * Finds the target the camera is drawing into and blits the material straight onto it through a
 * pooled command buffer. Without a material it leaves before taking a buffer.
 */
#include "rendering/features/FullScreenBlitPass.h"

#include "engine/rendering/Camera.h"
#include "engine/rendering/RenderTexture.h"
#include "engine/rendering/Texture.h"
#include "render/ScriptableRenderContext.h"

namespace orvane {

namespace {
// What the camera draws into while it renders: its active texture, else the camera target.
engine::RenderTargetIdentifier ActiveTargetOf(const engine::Camera* camera) {
    // A null camera takes the same fallback as one without an active texture.
    if (engine::RenderTexture* rt = camera ? camera->activeTexture() : nullptr)
        return engine::RenderTargetIdentifier(rt);
    return engine::RenderTargetIdentifier(engine::BuiltinRenderTextureType::CameraTarget);
}
}  // namespace

void FullScreenBlitPass::Execute(render::ScriptableRenderContext& context, render::RenderingData& renderingData) {
    engine::Material* mat = material.get();
    if (!mat) return;
    engine::CommandBuffer* cmd = render::CommandBufferPool::Get(BlitBufferName);
    cmd->Blit(engine::Texture2D::whiteTexture(), ActiveTargetOf(renderingData.cameraData.camera), mat, -1);
    context.ExecuteCommandBuffer(*cmd);
    render::CommandBufferPool::Release(cmd);
    // ExecuteCommandBuffer only queues the commands in the context; Submit sends off what has been
    // queued so far.
    context.Submit();
}

}  // namespace orvane
