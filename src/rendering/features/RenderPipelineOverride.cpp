/*
 * Swaps a render pipeline asset into the quality level or the graphics defaults, and remembers
 * what it displaced and from which of the two. Apply sets a pending flag along with that record,
 * and Restore uses both to write the old asset back.
 */
#include "rendering/features/RenderPipelineOverride.h"

#include "engine/core/Screen.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void RenderPipelineOverride::Apply() {
    engine::RenderPipelineAsset* asset = pipelineAsset.get();
    if (!asset) return;
    const engine::Ref<engine::RenderPipelineAsset> level = engine::QualitySettings::renderPipeline();
    // The level is tried first because its asset takes precedence: a new default would not show
    // under a level that names its own.
    if (level && level.get() != asset) {
        previousAsset_ = level;
        engine::QualitySettings::set_renderPipeline(pipelineAsset);
        overrodeQualityLevel_ = true;
        restorePending_ = true;
        return;
    }
    const engine::Ref<engine::RenderPipelineAsset> fallback = engine::GraphicsSettings::defaultRenderPipeline();
    // Already the default, so nothing is written and the record of an earlier apply stays as it
    // was.
    if (fallback.get() == asset) return;
    previousAsset_ = fallback;
    engine::GraphicsSettings::set_defaultRenderPipeline(pipelineAsset);
    overrodeQualityLevel_ = false;
    restorePending_ = true;
}

void RenderPipelineOverride::Restore() {
    // Once per apply: a destroy after the disable must not undo what changed in between.
    if (!restorePending_ || !previousAsset_) return;
    restorePending_ = false;
    if (overrodeQualityLevel_)
        engine::QualitySettings::set_renderPipeline(previousAsset_);
    else
        engine::GraphicsSettings::set_defaultRenderPipeline(previousAsset_);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::RenderPipelineOverride, RenderPipelineOverride)
