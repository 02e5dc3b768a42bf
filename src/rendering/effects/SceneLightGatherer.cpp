/*
 * Gathers lights and an ambient colour each frame and writes them to global shader properties.
 * Start searches the scene once; each update joins that list with the lights under this object's
 * root, then filters by type. Vectors and colours are filled in parallel, so one index describes
 * the same light in both arrays. Directional lights go in first and so keep their slots when space
 * runs out.
 */
#include "rendering/effects/SceneLightGatherer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/rendering/RenderSettings.h"
#include "engine/rendering/Shader.h"

#include <algorithm>
#include <map>

namespace orvane {

using engine::Light;
using engine::LightType;
using engine::Ref;
using engine::Vector4;

void SceneLightGatherer::Start() { sceneLights = engine::Object::FindObjectsOfType<Light>(); }

void SceneLightGatherer::Update() {
    const std::vector<Ref<Light>> lights = CollectLights();
    std::vector<Vector4> vectors;
    std::vector<Vector4> colors;
    const int32_t nDir = AddDirectionalLights(lights, vectors, colors);
    const int32_t nPoint = AddPointLights(SortPointLights(lights), vectors, colors);
    // The lists may exceed the limit, so the count is capped here and the padding cuts the
    // surplus. With 2 directional and 9 point lights the count is 8, and the last 3 point lights
    // fall out.
    engine::Shader::SetGlobalFloat(LightCountProperty, static_cast<float>(std::min(MaxLights, nDir + nPoint)));
    engine::Shader::SetGlobalVectorArray(LightVectorsProperty, PadToArray(vectors, MaxLights));
    engine::Shader::SetGlobalVectorArray(LightColorsProperty, PadToArray(colors, MaxLights));
    engine::Shader::SetGlobalVector(AmbientColorProperty, AmbientFromProbes(transform()->position(), 0.5f));
}

// Globals outlast the component, so without this the shaders would keep reading the last lights
// written.
void SceneLightGatherer::OnDisable() { ClearGlobals(); }

std::vector<Ref<Light>> SceneLightGatherer::CollectLights() const {
    std::vector<Ref<Light>> lights = transform()->root()->GetComponentsInChildren<Light>(false);
    for (const auto& light : sceneLights) {
        if (!light) continue;
        // A light of this hierarchy that was also found at start would fill two of the slots.
        if (std::find(lights.begin(), lights.end(), light) != lights.end()) continue;
        lights.push_back(light);
    }
    return lights;
}

namespace {
// A light under the root that was switched off after start still arrives through the start list;
// the active test drops it here.
bool Usable(const Ref<Light>& light, LightType type) {
    return light && light->isActiveAndEnabled() && light->type() == type;
}
Vector4 ColourEntry(const Light& light, float w) {
    const engine::Color c = light.color();
    const float i = light.intensity();
    return Vector4(c.r * i, c.g * i, c.b * i, w);
}
}  // namespace

int32_t SceneLightGatherer::AddDirectionalLights(const std::vector<Ref<Light>>& lights, std::vector<Vector4>& vectors,
                                                 std::vector<Vector4>& colors) {
    int32_t added = 0;
    for (const auto& light : lights) {
        if (!Usable(light, LightType::Directional)) continue;
        const engine::Vector3 forward = light->transform()->forward();
        // The negated forward points toward the light: one shining down, (0, -1, 0), gives (0, 1,
        // 0). The w is 0 where a point light has its range.
        vectors.emplace_back(-forward.x, -forward.y, -forward.z, 0.0f);
        colors.push_back(ColourEntry(*light, 0.0f));
        ++added;
    }
    return added;
}

int32_t SceneLightGatherer::AddPointLights(const std::vector<Ref<Light>>& lights, std::vector<Vector4>& vectors,
                                           std::vector<Vector4>& colors) {
    int32_t added = 0;
    for (const auto& light : lights) {
        if (!Usable(light, LightType::Point)) continue;
        const engine::Vector3 p = light->transform()->position();
        vectors.emplace_back(p.x, p.y, p.z, light->range());
        colors.push_back(ColourEntry(*light, 1.0f));
        ++added;
    }
    return added;
}

std::vector<Ref<Light>> SceneLightGatherer::SortPointLights(const std::vector<Ref<Light>>& lights) const {
    const engine::Vector3 centre = transform()->position();
    std::map<float, Ref<Light>> sorted;
    for (const auto& light : lights) {
        if (!Usable(light, LightType::Point)) continue;
        const bool priority = std::find(priorityLights.begin(), priorityLights.end(), light) != priorityLights.end();
        // The map holds one light per key. Without the jitter all priority lights would share key
        // 0 and only the first would survive; with it they lie within 0.01 of zero, in an order
        // that can change each frame, while a light 5 units away lands between 4.99 and 5.01.
        float key = priority ? 0.0f : (light->transform()->position() - centre).magnitude();
        // Equal distances rarely collide; a colliding one is dropped.
        key += static_cast<float>(engine::Random::Range(-10000, 10000)) / 1000000.0f;
        sorted.try_emplace(key, light);
    }
    std::vector<Ref<Light>> out;
    out.reserve(sorted.size());
    for (auto& [key, light] : sorted) out.push_back(light);
    return out;
}

std::vector<Vector4> SceneLightGatherer::PadToArray(const std::vector<Vector4>& list, int32_t n) {
    // Free slots stay zero: 3 lights with a size of 8 leave five zero vectors. A negative size
    // gives an empty array.
    std::vector<Vector4> out(static_cast<size_t>(std::max(0, n)), Vector4(0, 0, 0, 0));
    for (size_t i = 0; i < out.size() && i < list.size(); ++i) out[i] = list[i];
    return out;
}

Vector4 SceneLightGatherer::AmbientFromProbes(engine::Vector3 position, float desaturation) {
    engine::SphericalHarmonicsL2 sh;
    engine::LightProbes::GetInterpolatedProbe(position, nullptr, sh);
    float v[3];
    // Evaluates the harmonics for the direction (0, 1, 0): the constant and the linear y term
    // count once, while the terms in 3z*z - 1 and x*x - y*y both become -1, hence the two
    // subtractions.
    for (int c = 0; c < 3; ++c) v[c] = sh(c, 0) - sh(c, 6) + sh(c, 1) - sh(c, 8);
    const float avg = 0.33f * (v[0] + v[1] + v[2]);
    const float x = engine::Mathf::Clamp01(desaturation);
    if (engine::QualitySettings::activeColorSpace() == engine::ColorSpace::Linear) {
        using engine::Mathf;
        // For channels 1, 0.5 and 0 the average is 0.495, so an amount of 0.5 gives about 0.75,
        // 0.5 and 0.25.
        return Vector4(Mathf::Lerp(v[0], avg, x), Mathf::Lerp(v[1], avg, x), Mathf::Lerp(v[2], avg, x),
                       Mathf::Lerp(3.0f, avg, x));
    }
    return Vector4(engine::Mathf::LinearToGammaSpace(v[0]), engine::Mathf::LinearToGammaSpace(v[1]),
                   engine::Mathf::LinearToGammaSpace(v[2]), 3.0f);
}

void SceneLightGatherer::ClearGlobals() {
    engine::Shader::SetGlobalFloat(LightCountProperty, 0.0f);
    engine::Shader::SetGlobalVectorArray(LightVectorsProperty, {Vector4(0, 0, 0, 0)});
    engine::Shader::SetGlobalVectorArray(LightColorsProperty, {Vector4(0, 0, 0, 0)});
    engine::Shader::SetGlobalVector(AmbientColorProperty, Vector4(0, 0, 0, 1));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SceneLightGatherer, SceneLightGatherer)
