/*
 * Applies one lighting set to the global render and lightmap settings and swaps the two object
 * groups. Waking first collects the renderers and copies the lightmaps of both sets; Apply then
 * works from those copies, so later changes to a set's lightmaps show only after BuildLightmaps
 * has run again.
 */
#include "character/presentation/LightingSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void LightingSwitcher::Apply(const engine::Ref<LightingSet>& set, engine::Light* sun, const ObjectGroup& show,
                             const ObjectGroup& hide, const Lightmaps& lightmaps) {
    // Leaves everything untouched, the object groups included, so a missing set never causes a
    // half-done switch.
    if (!set) return;
    SetSkybox(set->Skybox.get());
    SetSun(sun);
    SetBakedProbes(set->BakedProbes);
    SetReflection(set->Reflection.get());
    SetLightmaps(lightmaps);
    SetObjectsActive(show, hide);
}

void LightingSwitcher::CollectRenderers() {
    // Emptied first, so collecting again does not list renderers twice.
    SceneRenderers.clear();
    for (const auto& root : gameObject()->scene().GetRootGameObjects()) {
        const auto renderers = root->GetComponentsInChildren<engine::Renderer>();
        SceneRenderers.insert(SceneRenderers.end(), renderers.begin(), renderers.end());
    }
}

void LightingSwitcher::BuildLightmaps() {
    const auto copies = [](const LightingSet& set) {
        std::vector<engine::LightmapData> out;
        out.reserve(set.Lightmaps.size());
        for (const auto& l : set.Lightmaps) out.push_back(CloneLightmap(l));
        return out;
    };
    if (FirstSet) FirstLightmaps = copies(*FirstSet);
    if (SecondSet) SecondLightmaps = copies(*SecondSet);
}

engine::LightmapData LightingSwitcher::CloneLightmap(const engine::LightmapData& source) {
    engine::LightmapData copy;
    copy.lightmapColor = source.lightmapColor;
    copy.lightmapDir = source.lightmapDir;
    copy.shadowMask = source.shadowMask;
    return copy;
}

void LightingSwitcher::SetBakedProbes(const std::vector<engine::SphericalHarmonicsL2>& probes) {
    if (auto* lightProbes = engine::LightmapSettings::lightProbes()) lightProbes->set_bakedProbes(probes);
}

void LightingSwitcher::SetLightmaps(const Lightmaps& lightmaps) {
    // An absent value keeps the lightmaps now in use, while a present but empty list replaces them
    // with none.
    if (lightmaps) engine::LightmapSettings::set_lightmaps(*lightmaps);
}

void LightingSwitcher::SetObjectsActive(const ObjectGroup& show, const ObjectGroup& hide) {
    for (const auto& c : show)
        if (c) c->gameObject()->SetActive(true);
    // Hiding comes last, so an object found in both groups ends up inactive.
    for (const auto& c : hide)
        if (c) c->gameObject()->SetActive(false);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::LightingSet, LightingSet)
ENGINE_REGISTER_TYPE_NAMED(orvane::LightingSwitcher, LightingSwitcher)
