#pragma once

#include "rendering/features/MaterialFloatPass.h"
#include "rendering/features/MaterialFloatSettings.h"

#include "engine/serialization/Fields.h"
#include "render/ScriptableRendererFeature.h"

#include <memory>

namespace orvane {

// A renderer feature that sets one float on a material and draws the material over the camera
// colour. Its pass is built on first use from the settings of that moment and kept.
class MaterialFloatFeature : public render::ScriptableRendererFeature {
public:
    MaterialFloatSettings settings;

    void Create() override {}
    void AddRenderPasses(render::ScriptableRenderer& renderer, render::RenderingData& renderingData) override;

    // Null until the first camera rendered with the feature.
    MaterialFloatPass* pass() const { return pass_.get(); }

    static void DescribeFields(engine::Fields<MaterialFloatFeature>& f) {
        f("settings", &MaterialFloatFeature::settings);
    }

private:
    std::unique_ptr<MaterialFloatPass> pass_;
};

}  // namespace orvane
