#pragma once

#include "character/presentation/LightingSet.h"

#include "engine/core/Component.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/rendering/Light.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Renderer.h"
#include "engine/serialization/Fields.h"

#include <optional>
#include <vector>

namespace orvane {

// Switches a scene between two prepared lighting sets: skybox, sun, baked probes, reflection, lightmaps
// and two groups of objects (each shown with its own set and hidden with the other).
class LightingSwitcher : public engine::MonoBehaviour {
public:
    using Lightmaps = std::optional<std::vector<engine::LightmapData>>;
    using ObjectGroup = std::vector<engine::Ref<engine::Component>>;

    engine::Ref<LightingSet> FirstSet;
    engine::Ref<LightingSet> SecondSet;
    // Copies of the first set's lightmaps, built by BuildLightmaps; none until then.
    Lightmaps FirstLightmaps;
    engine::Ref<engine::Light> FirstSun;
    ObjectGroup FirstObjects;
    Lightmaps SecondLightmaps;
    engine::Ref<engine::Light> SecondSun;
    ObjectGroup SecondObjects;
    // Every renderer under the scene's root objects (active objects only), collected by Prepare.
    std::vector<engine::Ref<engine::Renderer>> SceneRenderers;

    // Prepares the switcher.
    void Awake() override { Prepare(); }

    void ApplyFirst() const { Apply(FirstSet, FirstSun.get(), FirstObjects, SecondObjects, FirstLightmaps); }
    void ApplySecond() const { Apply(SecondSet, SecondSun.get(), SecondObjects, FirstObjects, SecondLightmaps); }
    // Nothing without a set. Switches skybox and sun, the baked probes (when the scene has light probes),
    // the reflection, the lightmaps (when there are some), then shows `show` and hides `hide`.
    static void Apply(const engine::Ref<LightingSet>& set, engine::Light* sun, const ObjectGroup& show,
                      const ObjectGroup& hide, const Lightmaps& lightmaps);

    void Prepare() {
        CollectRenderers();
        BuildLightmaps();
    }
    void CollectRenderers();
    // Copies each present set's lightmaps into its array; a missing set leaves its array as it is.
    void BuildLightmaps();
    static engine::LightmapData CloneLightmap(const engine::LightmapData& source);

    static void SetSkybox(engine::Material* skybox) { engine::RenderSettings::set_skybox(skybox); }
    static void SetSun(engine::Light* sun) { engine::RenderSettings::set_sun(sun); }
    // Nothing in a scene without light probes.
    static void SetBakedProbes(const std::vector<engine::SphericalHarmonicsL2>& probes);
    static void SetReflection(engine::Texture* reflection) {
        engine::RenderSettings::set_customReflectionTexture(reflection);
    }
    static void SetLightmaps(const Lightmaps& lightmaps);
    // Activates the object of every component of show, then deactivates those of hide; empty
    // elements are passed over.
    static void SetObjectsActive(const ObjectGroup& show, const ObjectGroup& hide);

    static void DescribeFields(engine::Fields<LightingSwitcher>& f) {
        using C = LightingSwitcher;
        f("FirstSet", &C::FirstSet)("SecondSet", &C::SecondSet)("FirstSun", &C::FirstSun)(
            "FirstObjects", &C::FirstObjects)("SecondSun", &C::SecondSun)("SecondObjects", &C::SecondObjects);
    }
};

}  // namespace orvane
