#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Light.h"
#include "engine/serialization/Fields.h"

#include <string_view>
#include <vector>

namespace orvane {

// Publishes a short list of scene lights to effect shaders every frame, as global shader variables:
// directional lights first, then the point lights nearest to this object (priority lights before
// all of them), at most MaxLights entries of light vectors and colours, their count, and an ambient
// colour from the light probes at this object's position.
class SceneLightGatherer : public engine::MonoBehaviour {
public:
    static constexpr std::string_view LightCountProperty = "_SceneLightCount";
    static constexpr std::string_view LightVectorsProperty = "_SceneLightVectors";
    static constexpr std::string_view LightColorsProperty = "_SceneLightColors";
    static constexpr std::string_view AmbientColorProperty = "_SceneAmbientColor";
    static inline int32_t MaxLights = 8;

    std::vector<engine::Ref<engine::Light>> priorityLights;
    // The scene's lights, found at start.
    std::vector<engine::Ref<engine::Light>> sceneLights;

    // The active lights under this object's root, then the scene's lights that still exist; a light
    // in both is taken once.
    std::vector<engine::Ref<engine::Light>> CollectLights() const;
    static int32_t AddDirectionalLights(const std::vector<engine::Ref<engine::Light>>& lights,
                                        std::vector<engine::Vector4>& vectors, std::vector<engine::Vector4>& colors);
    static int32_t AddPointLights(const std::vector<engine::Ref<engine::Light>>& lights,
                                  std::vector<engine::Vector4>& vectors, std::vector<engine::Vector4>& colors);
    // The active point lights, priority lights first, then by distance (with a jitter of at most 0.01).
    std::vector<engine::Ref<engine::Light>> SortPointLights(const std::vector<engine::Ref<engine::Light>>& lights) const;
    static std::vector<engine::Vector4> PadToArray(const std::vector<engine::Vector4>& list, int32_t n);
    // The probe's irradiance straight up, desaturated toward its average by `desaturation` (linear colour
    // space), or gamma-converted without desaturation.
    static engine::Vector4 AmbientFromProbes(engine::Vector3 position, float desaturation);
    static void ClearGlobals();

    static void DescribeFields(engine::Fields<SceneLightGatherer>& f) {
        f("priorityLights", &SceneLightGatherer::priorityLights);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace orvane
