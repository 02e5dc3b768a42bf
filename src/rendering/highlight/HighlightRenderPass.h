#pragma once

#include "rendering/highlight/HighlightDistanceComparer.h"
#include "rendering/highlight/HighlightEffect.h"

#include "engine/core/Ref.h"
#include "engine/rendering/Mesh.h"
#include "render/ScriptableRenderPass.h"

#include <cstdint>
#include <memory>

namespace render {
class ScriptableRenderer;
}

namespace orvane {

class HighlightRenderFeature;

// Draws every live highlight effect for the camera being rendered, farthest first: each effect
// records its own command buffer, which the pass executes. It lends the effects its full-screen blit.
class HighlightRenderPass : public render::ScriptableRenderPass {
public:
    HighlightRenderPass();

    // Takes the feature's settings and the renderer for the camera about to render.
    void Setup(const HighlightRenderFeature& feature, render::ScriptableRenderer& renderer);
    void Configure(engine::CommandBuffer& cmd, engine::RenderTextureDescriptor cameraTextureDescriptor) override;
    void Execute(render::ScriptableRenderContext& context, render::RenderingData& renderingData) override;

    // Draws material's pass over destination with source bound as the main texture.
    static void FullScreenBlit(engine::CommandBuffer& cmd, const engine::RenderTargetIdentifier& source,
                               const engine::RenderTargetIdentifier& destination, engine::Material* material,
                               int32_t pass);
    // The quad covering clip space, built once.
    static engine::Mesh* FullScreenMesh();

    // Passed to the first effect that records in an execution.
    bool clearStencil = false;
    // Executions for game cameras so far (the sort runs on every tenth).
    int32_t frameCounter() const { return frameCounter_; }
    const HighlightBlitHandler& blitHandler() const { return blit_; }

private:
    void Sort(const engine::Vector3& cameraPosition);

    render::ScriptableRenderer* renderer_ = nullptr;
    std::unique_ptr<HighlightDistanceComparer> comparer_;
    HighlightBlitHandler blit_;
    int32_t frameCounter_ = 0;
    static engine::Ref<engine::Mesh> fullScreenMesh_;
};

}  // namespace orvane
