#pragma once

#include "rendering/highlight/HighlightRenderPass.h"

#include "engine/serialization/Fields.h"
#include "render/ScriptableRendererFeature.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The renderer feature that draws the object highlights of every camera the renderer renders.
class HighlightRenderFeature : public render::ScriptableRendererFeature {
public:
    // After rendering transparents.
    int32_t passEvent = static_cast<int32_t>(render::RenderPassEvent::AfterRenderingTransparents);
    // Whether the first effect drawn in each camera clears the stencil first.
    bool clearStencil = false;

    void Create() override;
    void AddRenderPasses(render::ScriptableRenderer& renderer, render::RenderingData& renderingData) override;

    HighlightRenderPass* pass() const { return pass_.get(); }

    static void DescribeFields(engine::Fields<HighlightRenderFeature>& f) {
        f("passEvent", &HighlightRenderFeature::passEvent)("clearStencil", &HighlightRenderFeature::clearStencil);
    }

private:
    std::unique_ptr<HighlightRenderPass> pass_;
};

}  // namespace orvane
