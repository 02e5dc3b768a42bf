#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"
#include "render/ScriptableRenderPass.h"

namespace orvane {

// Draws its material, every pass of it, over the camera's image with the white texture as source,
// then submits the context.
class FullScreenBlitPass : public render::ScriptableRenderPass {
public:
    static constexpr const char* BlitBufferName = "FullScreenBlit";

    engine::Ref<engine::Material> material;

    void Execute(render::ScriptableRenderContext& context, render::RenderingData& renderingData) override;
};

}  // namespace orvane
