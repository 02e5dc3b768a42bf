/*
 * Creates the highlight pass on demand, sets it up and enqueues it whenever the renderer asks for
 * passes, and registers the feature type under the name HighlightRenderFeature.
 */
#include "rendering/highlight/HighlightRenderFeature.h"

#include "engine/core/TypeRegistry.h"
#include "render/ScriptableRenderer.h"

namespace orvane {

void HighlightRenderFeature::Create() { pass_ = std::make_unique<HighlightRenderPass>(); }

void HighlightRenderFeature::AddRenderPasses(render::ScriptableRenderer& renderer,
                                             render::RenderingData& /*renderingData*/) {
    // Setup needs a pass even if Create has not run yet.
    if (!pass_) Create();
    pass_->Setup(*this, renderer);
    renderer.EnqueuePass(pass_.get());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::HighlightRenderFeature, HighlightRenderFeature)
