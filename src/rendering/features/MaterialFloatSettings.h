/*
 * Holds the serialized choices for a pass that writes one float into a material and draws it.
 */
#pragma once

#include "engine/core/Ref.h"
#include "engine/rendering/Material.h"
#include "engine/serialization/Fields.h"
#include "render/ScriptableRenderPass.h"

namespace orvane {

// What MaterialFloatFeature draws and when.
class MaterialFloatSettings {
public:
    // Read once, when the pass is constructed; a later change does not move an existing pass.
    render::RenderPassEvent passEvent = render::RenderPassEvent::AfterRendering;
    engine::Ref<engine::Material> material;
    // Read through the pass's settings pointer, so a change shows at the next execution.
    float value = 1.0f;

    static void DescribeFields(engine::Fields<MaterialFloatSettings>& f) {
        using S = MaterialFloatSettings;
        f("passEvent", &S::passEvent)("material", &S::material)("value", &S::value);
    }
};

}  // namespace orvane
