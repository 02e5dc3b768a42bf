/*
 * Owns one screen material pass and queues it for the renderer. Create must run before
 * AddRenderPasses, which uses the pass unchecked.
 */
#include "motor/samples/rendering/ScreenMaterialFeature.h"

#include "engine/core/TypeRegistry.h"
#include "render/ScriptableRenderer.h"

namespace orvane {

void ScreenMaterialFeature::Create() {
    // Create may run again, so the old pass's material is destroyed before the pass is replaced.
    if (pass_) pass_->ReleaseMaterial();
    pass_ = std::make_unique<ScreenMaterialPass>(kFeatureName);
    set_name(kFeatureName);
    // The pass keeps this address and reads the current values in each frame, whereas PassEvent on
    // the next line is copied only here.
    pass_->SetSettings(&Settings);
    pass_->set_renderPassEvent(Settings.PassEvent);
}

void ScreenMaterialFeature::AddRenderPasses(render::ScriptableRenderer& renderer,
                                            render::RenderingData& /*renderingData*/) {
    pass_->Setup(renderer.cameraColorTarget());
    renderer.EnqueuePass(pass_.get());
}

void ScreenMaterialFeature::Dispose() {
    if (pass_) pass_->ReleaseMaterial();
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::ScreenMaterialFeature, ScreenMaterialFeature)
