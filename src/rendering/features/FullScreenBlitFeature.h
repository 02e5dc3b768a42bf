#pragma once

#include "rendering/features/FullScreenBlitPass.h"

#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"
#include "engine/serialization/Fields.h"
#include "render/ScriptableRendererFeature.h"

#include <memory>

namespace orvane {

// A renderer feature that draws one material over every camera's image at the very end of the
// camera's rendering, after post-processing. The pass takes the material when the feature is created.
class FullScreenBlitFeature : public render::ScriptableRendererFeature {
public:
    // Two above the pipeline's after-rendering event.
    static constexpr int32_t kPassEvent = static_cast<int32_t>(render::RenderPassEvent::AfterRendering) + 2;

    engine::Ref<engine::Material> material;

    void Create() override;
    void AddRenderPasses(render::ScriptableRenderer& renderer, render::RenderingData& renderingData) override;

    FullScreenBlitPass* pass() const { return pass_.get(); }

    static void DescribeFields(engine::Fields<FullScreenBlitFeature>& f) {
        f.Base<render::ScriptableRendererFeature>()("material", &FullScreenBlitFeature::material);
    }

private:
    std::unique_ptr<FullScreenBlitPass> pass_;
};

}  // namespace orvane
