#pragma once

#include "character/presentation/variants/SceneVariant.h"
#include "character/presentation/variants/VariantLayout.h"
#include "character/presentation/variants/VariantTarget.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"
#include "sound/SoundEvent.h"
#include "task/Task.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {

// The scene's current variant: each change swaps the ambient sound and refreshes the scene's variant
// targets in list order. The current variant is not applied at start; only later changes are.
class SceneObjectRegistry : public engine::MonoBehaviour {
public:
    std::shared_ptr<SceneVariantHolder> Variant;
    std::vector<engine::Ref<VariantTarget>> Targets;
    // Whether Initialize collects the scene's targets.
    bool CollectOnStart = true;
    // Volume percent of the ambient sound; 0 or less plays it without parameters.
    float AmbientVolume = 0.0f;
    // Names the objects active per variant; none: only the targets found in the scene.
    engine::Ref<VariantLayout> Layout;
    // The ambient sound playing now, or none.
    engine::Ref<sound::SoundEvent> CurrentAmbience;

    // Sets the variant; a changed value refreshes the targets. Before Initialize a null access.
    void Notify(int32_t variant);
    // Creates the holder when missing, collects the targets (when CollectOnStart) and follows the
    // holder's changes for as long as this component lives.
    void Initialize();
    // Appends every variant target of the loaded scenes (inactive ones included) not listed yet.
    void CollectTargets();
    // Takes every object the entries name (the first found under the scene's roots in order) as a
    // target, adding a toggle where it has none; a toggle's own variants are replaced by the
    // layout's. Names not found leave nothing behind.
    void BuildTargets(const std::vector<VariantLayout::Entry>& entries);
    // Nothing while disabled.
    void OnVariantChanged(SceneVariant variant);
    // Once the asset manager is there and done loading, plays the variant's ambient sound in place
    // of the current one; nothing when the variant has none or has the current one.
    task::Task<void> PlayAmbience(SceneVariant variant);
    void StopAmbience();

    static void DescribeFields(engine::Fields<SceneObjectRegistry>& f) {
        f("Targets", &SceneObjectRegistry::Targets)("CollectOnStart", &SceneObjectRegistry::CollectOnStart)(
            "AmbientVolume", &SceneObjectRegistry::AmbientVolume)("Layout", &SceneObjectRegistry::Layout);
    }
};

}  // namespace orvane
