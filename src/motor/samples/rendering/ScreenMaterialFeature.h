#pragma once

#include "motor/samples/rendering/ScreenMaterialPass.h"
#include "motor/samples/rendering/ScreenMaterialSettings.h"

#include "engine/serialization/Fields.h"
#include "render/ScriptableRendererFeature.h"

#include <memory>

namespace orvane {

// A renderer feature that post-processes the camera colour with one full-screen material
// (ScreenMaterialPass). Changes to Settings apply from the next frame.
class ScreenMaterialFeature : public render::ScriptableRendererFeature {
public:
    // Names the feature asset and tags the pass's command buffer.
    static constexpr const char* kFeatureName = "ScreenMaterialFeature";

    ScreenMaterialSettings Settings;

    void Create() override;
    void AddRenderPasses(render::ScriptableRenderer& renderer, render::RenderingData& renderingData) override;
    void Dispose() override;

    ScreenMaterialPass* Pass() const { return pass_.get(); }

    static void DescribeFields(engine::Fields<ScreenMaterialFeature>& f) {
        f("Settings", &ScreenMaterialFeature::Settings);
    }

private:
    std::unique_ptr<ScreenMaterialPass> pass_;
};

}  // namespace orvane
