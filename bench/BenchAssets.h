#pragma once
// Assets more than one scene benchmark uses: the field characters' behaviour tree and the kind-B
// animator controller from the bundled content.
#include "BenchEngine.h"

#include "addressables/Addressables.h"
#include "engine/animation/RuntimeAnimatorController.h"

namespace orvane_bench {

// A field character's tree: a view-cone test of the player, a state condition and an approach.
inline constexpr const char* kFieldTree = R"({
  "variables": [{"name": "SelfCharacter", "type": "Character"}, {"name": "TargetCharacter", "type": "Character"},
                {"name": "Target", "type": "GameObject"}],
  "root": {"type": "Sequence", "children": [
    {"type": "SeesPlayerTask", "fields": {"radius": 100.0, "halfAngle": 90.0}},
    {"type": "NotInState77Task"},
    {"type": "ApproachSharedTargetTask", "fields": {"target": {"variable": "Target"}, "speed": 1.0}}]}})";

// The bundled kind-B controller, loaded once per process.
inline engine::Ref<engine::RuntimeAnimatorController> KindBController() {
  static engine::Ref<engine::RuntimeAnimatorController> controller = [] {
    StartEngineOnce();
    addressables::Addressables::InitializeAsync().WaitForCompletion();
    return addressables::Addressables::LoadAssetAsync<engine::RuntimeAnimatorController>("Animators/KindB")
        .WaitForCompletion();
  }();
  return controller;
}

}  // namespace orvane_bench
