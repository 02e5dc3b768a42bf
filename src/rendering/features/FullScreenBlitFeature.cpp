/*
 * Builds one pass in Create and queues that same pass at every call of AddRenderPasses. Create
 * must therefore run first, and has to run again before a changed material reaches the pass.
 */
#include "rendering/features/FullScreenBlitFeature.h"

#include "engine/core/TypeRegistry.h"
#include "render/ScriptableRenderer.h"

namespace orvane {

void FullScreenBlitFeature::Create() {
    pass_ = std::make_unique<FullScreenBlitPass>();
    pass_->material = material;
    pass_->set_renderPassEvent(kPassEvent);
}

void FullScreenBlitFeature::AddRenderPasses(render::ScriptableRenderer& renderer,
                                            render::RenderingData& /*renderingData*/) {
    renderer.EnqueuePass(pass_.get());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FullScreenBlitFeature, FullScreenBlitFeature)
