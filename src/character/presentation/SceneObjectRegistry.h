#pragma once

#include "character/presentation/SceneVariant.h"
#include "character/presentation/VariantTarget.h"

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/serialization/Fields.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace orvane {

// The scene's current variant: each change refreshes the scene's variant targets in list order.
// The current variant is not applied at start; only later changes are.
class SceneObjectRegistry : public engine::MonoBehaviour {
public:
    std::shared_ptr<SceneVariantHolder> Variant;
    std::vector<engine::Ref<VariantTarget>> Targets;
    // Whether Initialize collects the scene's targets.
    bool CollectOnStart = true;

    // Sets the variant; a changed value refreshes the targets. Before Initialize a null access.
    void Notify(int32_t variant);
    // Creates the holder when missing, collects the targets (when CollectOnStart) and follows the
    // holder's changes for as long as this component lives.
    void Initialize();
    // Appends every variant target of the loaded scenes (inactive ones included) not listed yet.
    void CollectTargets();
    // Nothing while disabled.
    void OnVariantChanged(SceneVariant variant);

    static void DescribeFields(engine::Fields<SceneObjectRegistry>& f) {
        f("Targets", &SceneObjectRegistry::Targets)("CollectOnStart", &SceneObjectRegistry::CollectOnStart);
    }
};

}  // namespace orvane
