#pragma once

#include "rendering/features/MaterialFloatSettings.h"

#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"
#include "render/ScriptableRenderPass.h"

namespace orvane {

// Sets the settings' value on its material and draws the material over the camera colour. The
// material and the event are the ones the pass was built with; the value is read at every execution.
class MaterialFloatPass : public render::ScriptableRenderPass {
public:
    static constexpr const char* kProfilingName = "MaterialFloatPass";
    static constexpr const char* kFloatPropertyName = "_Value";

    MaterialFloatPass(const MaterialFloatSettings* settings, engine::Ref<engine::Material> material);

    void Execute(render::ScriptableRenderContext& context, render::RenderingData& renderingData) override;

    const engine::Ref<engine::Material>& material() const { return material_; }

private:
    const MaterialFloatSettings* settings_;
    engine::Ref<engine::Material> material_;
};

}  // namespace orvane
