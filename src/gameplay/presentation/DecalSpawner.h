#pragma once

#include "decal/DecalProjector.h"

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/rendering/Material.h"
#include "engine/serialization/Fields.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace orvane {

// Leaves ground marks: a decal projector from the prefab at a random yaw, with the next material
// copy of the material cache, shown at once or faded in once its projection completes. Registers
// itself as the scene's decal service when it wakes. Nothing is spawned while effects are off in
// the settings.
class DecalSpawner : public engine::MonoBehaviour {
public:
    // The material property that fades the mark in: 1 shown, FadeStart hidden.
    static constexpr std::string_view FadeProperty = "_DecalFade";
    static constexpr float FadeStart = -5.0f;
    static constexpr float FadeSeconds = 3.0f;
    static constexpr const char* NoMaterialLog = "DecalSpawner: no decal material is left for a new mark";

    // Yaw angles in degrees, one picked at random per decal.
    std::array<int32_t, 4> Angles{0, 90, 180, 270};
    // Sizes in world units, one picked at random per faded-in decal.
    std::array<float, 4> Sizes{0.8f, 1.0f, 1.2f, 1.5f};
    // The objects decals are projected onto.
    std::vector<engine::Ref<engine::GameObject>> Receivers;
    engine::Ref<decal::DecalProjector> Prefab;

    // The new projector, or none when nothing was spawned.
    engine::Ref<decal::DecalProjector> Spawn(const engine::Vector3& position, bool immediate);
    // Fades the material's property in to 1 over FadeSeconds.
    engine::Coroutine DecalRoutine(engine::Ref<engine::Material> material);

    void Awake() override;

    static void DescribeFields(engine::Fields<DecalSpawner>& f) {
        f("Receivers", &DecalSpawner::Receivers)("Prefab", &DecalSpawner::Prefab);
    }
};

}  // namespace orvane
