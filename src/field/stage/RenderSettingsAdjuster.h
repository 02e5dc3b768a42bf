#pragma once

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace orvane {

// Lives on a hidden object kept across scene loads. On wake and after every scene load it adapts the
// scene effect to the platform (on the Switch: off in a few maps, reduced in the others) and gives
// every active post-processing volume its own profile, so that run-time changes never reach the
// shared profile asset (after a load, one frame later).
class RenderSettingsAdjuster : public engine::MonoBehaviour {
public:
    static constexpr std::string_view ObjectName = "RenderSettingsAdjuster";
    // The scene's root object holding the effect object, and the effect object's name (any case).
    static constexpr std::string_view EffectRootName = "Environment";
    static constexpr std::string_view EffectObjectName = "SceneEffect";
    // Maps whose scene effect is switched off on the Switch.
    static constexpr std::array<int32_t, 2> EffectOffMapIds{3, 81};
    // The reduced settings every other map gets on the Switch.
    static constexpr int32_t ReducedMode = 1;
    static constexpr float ReducedIntensity = 10.0f;
    static constexpr float ReducedStartDistance = 0.0f;
    static constexpr float ReducedEndDistance = 50.0f;

    // Creates the hidden object (hide flags 61) with the adjuster, kept across scene loads. The boot's
    // start-up entry calls it once, before the first scene.
    static engine::Ref<RenderSettingsAdjuster> Create();

    void OnSceneLoaded(engine::Scene scene, engine::LoadSceneMode mode);
    // Reads the profile of every active volume, which gives each its own copy.
    static void InstantiateVolumeProfiles();
    // Adjusts the active scene's effect for the platform; nothing when there is no effect system, no
    // effect with settings, or the platform is not the Switch.
    static void AdjustForPlatform();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    static engine::Coroutine InstantiateNextFrame();
};

}  // namespace orvane
