#pragma once

#include "engine/core/Ref.h"
#include "engine/core/ScriptableObject.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Texture.h"
#include "engine/serialization/Fields.h"

#include <vector>

namespace orvane {

// One prepared lighting environment of a scene: skybox, reflection, lightmaps and baked probes.
class LightingSet : public engine::ScriptableObject {
public:
    engine::Ref<engine::Material> Skybox;
    engine::Ref<engine::Texture> Reflection;
    // Set by code (the lightmap and probe values are not authored in content).
    std::vector<engine::LightmapData> Lightmaps;
    std::vector<engine::SphericalHarmonicsL2> BakedProbes;

    static void DescribeFields(engine::Fields<LightingSet>& f) {
        f("Skybox", &LightingSet::Skybox)("Reflection", &LightingSet::Reflection);
    }
};

}  // namespace orvane
