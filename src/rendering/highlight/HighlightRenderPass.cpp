/*
 * Orders the live highlight effects by distance and lets each one the camera may show record a
 * command buffer, which goes to the render context. Setup has to run before Execute for each
 * camera: it stores the renderer, without which nothing is drawn, and restores clearStencil, which
 * Execute switches off after the first buffer. The order is kept in the shared
 * HighlightEffect::instances list, so a sort made for one camera stays in force for later ones
 * until the next sort.
 */
#include "rendering/highlight/HighlightRenderPass.h"

#include "rendering/highlight/HighlightRenderFeature.h"
#include "rendering/highlight/HighlightShaderIds.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/rendering/Camera.h"
#include "engine/rendering/CommandBuffer.h"
#include "engine/rendering/XRSettings.h"
#include "render/ScriptableRenderer.h"

#include <algorithm>
#include <cstdint>

namespace orvane {

engine::Ref<engine::Mesh> HighlightRenderPass::fullScreenMesh_;

HighlightRenderPass::HighlightRenderPass() : blit_(&HighlightRenderPass::FullScreenBlit) {}

void HighlightRenderPass::Setup(const HighlightRenderFeature& feature, render::ScriptableRenderer& renderer) {
    set_renderPassEvent(feature.passEvent);
    clearStencil = feature.clearStencil;
    renderer_ = &renderer;
    if (!comparer_) comparer_ = std::make_unique<HighlightDistanceComparer>();
    // One static value serves all effects; outside play mode it is false even when XR is enabled.
    HighlightEffect::xrActive = engine::XRSettings::enabled() && engine::Application::isPlaying();
}

void HighlightRenderPass::Configure(engine::CommandBuffer& /*cmd*/, engine::RenderTextureDescriptor /*descriptor*/) {
    ConfigureInput(render::ScriptableRenderPassInput::Depth);
}

void HighlightRenderPass::Sort(const engine::Vector3& cameraPosition) {
    if (!comparer_) comparer_ = std::make_unique<HighlightDistanceComparer>();
    comparer_->cameraPosition = cameraPosition;
    auto& list = HighlightEffect::instances;
    // Destroyed effects have to go first, because the comparison below dereferences both entries.
    std::erase_if(list, [](const engine::Ref<HighlightEffect>& e) { return !e; });
    // A stable sort keeps effects that compare equal in their present order, so they do not swap
    // places from one sort to the next.
    std::stable_sort(list.begin(), list.end(), [this](const engine::Ref<HighlightEffect>& a, const engine::Ref<HighlightEffect>& b) {
        return comparer_->Compare(*a, *b) < 0;
    });
}

void HighlightRenderPass::Execute(render::ScriptableRenderContext& context, render::RenderingData& renderingData) {
    auto& list = HighlightEffect::instances;
    // Taken before sorting and drawing, so effects appended to the list while the loop runs wait
    // for the next execution.
    const size_t count = list.size();
    if (count == 0) return;
    engine::Camera* camera = renderingData.cameraData.camera;
    if (!camera || !renderer_) return;
    const engine::GameObject* go = camera->gameObjectPtr();
    const int32_t layer = go ? go->layer() : 0;
    const engine::CameraType type = camera->cameraType();
    const auto colorHandle = renderer_->cameraColorTargetHandle();
    const auto depthHandle = renderer_->cameraDepthTargetHandle();
    const engine::RenderTargetIdentifier color = colorHandle ? colorHandle->nameID() : engine::RenderTargetIdentifier();
    const engine::RenderTargetIdentifier depth = depthHandle ? depthHandle->nameID() : engine::RenderTargetIdentifier();

    if (!HighlightEffect::sortingDisabled) {
        const bool playing = engine::Application::isPlaying();
        // Outside play mode each execution sorts. In play mode only game cameras do, when the
        // counter is 0, 10, 20 and so on; other cameras reuse the order they find.
        bool sort = !playing;
        if (type == engine::CameraType::Game) {
            if (frameCounter_ % 10 == 0) sort = true;
            // Wraps to 0 by hand, since incrementing INT32_MAX would be signed overflow.
            frameCounter_ = frameCounter_ == INT32_MAX ? 0 : frameCounter_ + 1;
        }
        if (sort) Sort(camera->transform()->position());
    }

    // Ending fades raise events whose handlers may disable or destroy effects, which shortens the
    // list: the bound is checked on every step.
    for (size_t i = 0; i < count && i < list.size(); ++i) {
        HighlightEffect* effect = list[i].get();
        if (!effect) continue;
        if (!effect->drawWhenInvisible && !effect->isVisible) continue;
        if (!effect->isActiveAndEnabled()) continue;
        if (type == engine::CameraType::Reflection && !effect->renderInReflections) continue;
        // A camera on layer 5 passes with mask 0x20, as 0x20 >> 5 leaves bit 0 set. The mask with
        // 31 keeps the shift count below the width of the word.
        if (((static_cast<uint32_t>(effect->cameraLayerMask.value) >> (layer & 31)) & 1u) == 0) continue;
        // Recording can run handlers that destroy the effect; the reference then tests false and
        // its buffer is not executed.
        const engine::Ref<HighlightEffect> keep(effect);
        engine::CommandBuffer* buffer = effect->RenderForCamera(camera, color, depth, blit_, clearStencil);
        if (buffer && keep) {
            context.ExecuteCommandBuffer(*buffer);
            clearStencil = false;
        }
    }
}

void HighlightRenderPass::FullScreenBlit(engine::CommandBuffer& cmd, const engine::RenderTargetIdentifier& source,
                                         const engine::RenderTargetIdentifier& destination, engine::Material* material,
                                         int32_t pass) {
    cmd.SetRenderTarget(engine::RenderTargetIdentifier(destination, 0, -1, -1));
    cmd.SetGlobalTexture(HighlightShaderIds::MainTexturePropertyId(), source);
    cmd.DrawMesh(FullScreenMesh(), engine::Matrix4x4::identity(), material, 0, pass);
}

engine::Mesh* HighlightRenderPass::FullScreenMesh() {
    if (fullScreenMesh_) return fullScreenMesh_.get();
    fullScreenMesh_ = engine::Object::New<engine::Mesh>();
    fullScreenMesh_->set_name("Highlight full-screen quad");
    // The corners are already in clip space, which is why the blit draws with an identity matrix.
    // UVs run from 0 to 1 as positions run from -1 to 1, and the two triangles share the edge
    // between vertices 1 and 2.
    fullScreenMesh_->set_vertices({{-1, -1, 0}, {-1, 1, 0}, {1, -1, 0}, {1, 1, 0}});
    fullScreenMesh_->set_uv({{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    fullScreenMesh_->SetTriangles({0, 1, 2, 2, 1, 3}, 0, false);
    fullScreenMesh_->UploadMeshData(true);
    return fullScreenMesh_.get();
}

}  // namespace orvane
