/*
 * Spreads scene variant changes to the variant targets. Notify writes the holder, whose change
 * stream calls OnVariantChanged, which refreshes the listed targets. Initialize has to run first,
 * as it creates a missing holder and subscribes to it.
 */
#include "character/presentation/SceneObjectRegistry.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"

#include <algorithm>

namespace orvane {

void SceneObjectRegistry::Notify(int32_t variant) {
    if (!Variant) throw engine::NullReferenceException();
    Variant->Set(static_cast<SceneVariant>(variant));
}

void SceneObjectRegistry::Initialize() {
    if (!Variant) Variant = std::make_shared<SceneVariantHolder>(SceneVariant{0});
    if (CollectOnStart) {
        // Drops the serialized entries, so the list ends up with just the targets found now.
        Targets.clear();
        CollectTargets();
    }
    const engine::Ref<SceneObjectRegistry> self(this);
    Variant->Changes()
        .Subscribe([self](SceneVariant variant) {
            // Tests the reference first, so a change arriving after the component is gone does
            // nothing.
            if (self) self->OnVariantChanged(variant);
        })
        .AddTo(this);
}

void SceneObjectRegistry::CollectTargets() {
    for (const auto& target : engine::Object::FindObjectsOfType<VariantTarget>(true))
        if (std::find(Targets.begin(), Targets.end(), target) == Targets.end()) Targets.push_back(target);
}

void SceneObjectRegistry::OnVariantChanged(SceneVariant) {
    if (!enabled()) return;
    // Loops over a copy, so a Refresh that alters Targets cannot invalidate the iteration.
    const std::vector<engine::Ref<VariantTarget>> targets = Targets;
    for (const auto& target : targets) target->Refresh(*Variant);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SceneObjectRegistry, SceneObjectRegistry)
