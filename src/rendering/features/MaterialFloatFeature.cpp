/*
 * Queues one lazily built pass that points into the feature's own settings member, so the pass
 * must not outlive the feature that owns it.
 */
#include "rendering/features/MaterialFloatFeature.h"

#include "engine/core/TypeRegistry.h"
#include "render/ScriptableRenderer.h"

namespace orvane {

void MaterialFloatFeature::AddRenderPasses(render::ScriptableRenderer& renderer,
                                           render::RenderingData& /*renderingData*/) {
    if (!pass_) pass_ = std::make_unique<MaterialFloatPass>(&settings, settings.material);
    renderer.EnqueuePass(pass_.get());
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::MaterialFloatFeature, MaterialFloatFeature)
