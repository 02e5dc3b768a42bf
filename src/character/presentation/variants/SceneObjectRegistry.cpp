/*
 * Keeps the scene's variant targets and ambient sound in step with the current variant. Initialize
 * prepares the holder, gathers the targets if asked to, and subscribes last; Notify then sets the
 * holder, whose change notice leads to OnVariantChanged. Without a holder Notify throws, so
 * Initialize has to run first unless one was assigned. The ambience runs as its own task and may
 * start well after the targets are refreshed.
 */
#include "character/presentation/variants/SceneObjectRegistry.h"

#include "foundation/core/objects/TransformUtil.h"
#include "presentation/assets/AssetManager.h"
#include "presentation/sound/SoundHelper.h"
#include "presentation/assets/SoundSelectorKinds.h"

#include "engine/core/Exceptions.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "task/Waits.h"

#include <algorithm>
#include <unordered_set>

namespace orvane {

void SceneObjectRegistry::Notify(int32_t variant) {
    if (!Variant) throw engine::NullReferenceException();
    Variant->Set(static_cast<SceneVariant>(variant));
}

void SceneObjectRegistry::Initialize() {
    // A holder assigned beforehand is kept together with its value.
    if (!Variant) Variant = std::make_shared<SceneVariantHolder>(SceneVariant{0});
    if (CollectOnStart) {
        Targets.clear();
        CollectTargets();
        // Runs after the collection, so that targets already in the list are not added twice.
        if (Layout) BuildTargets(Layout->Entries);
    }
    const engine::Ref<SceneObjectRegistry> self(this);
    Variant->Changes()
        .Subscribe([self](SceneVariant variant) {
            if (self) self->OnVariantChanged(variant);
        })
        .AddTo(this);
}

void SceneObjectRegistry::CollectTargets() {
    for (const auto& target : engine::Object::FindObjectsOfType<VariantTarget>(true))
        if (std::find(Targets.begin(), Targets.end(), target) == Targets.end()) Targets.push_back(target);
}

void SceneObjectRegistry::BuildTargets(const std::vector<VariantLayout::Entry>& entries) {
    const std::vector<engine::Ref<engine::GameObject>> roots = gameObject()->scene().GetRootGameObjects();
    // Holds the toggles already cleared in this build. The first mention of a toggle drops its old
    // variants and later ones add to it, so a name listed under two variants ends up with both.
    std::unordered_set<int32_t> seen;
    for (const VariantLayout::Entry& entry : entries) {
        for (const std::string& name : entry.Names) {
            engine::Ref<engine::GameObject> found;
            // The first root with a match wins; a name found under no root is skipped.
            for (const auto& root : roots) {
                if (const auto match = TransformUtil::FindChildRecursive(root->transform(), name)) {
                    found = match->gameObject();
                    break;
                }
            }
            if (!found) continue;
            engine::Ref<VariantTarget> target = found->GetComponent<VariantTarget>();
            if (!target) target = found->AddComponent<VariantObjectToggle>();
            // Only toggles take variants from the layout; an object with another kind of target is
            // just added to the list.
            if (const auto toggle = target.As<VariantObjectToggle>()) {
                if (seen.insert(toggle->GetInstanceID()).second) toggle->ClearVariants();
                toggle->AddVariant(entry.Variant);
            }
            if (std::find(Targets.begin(), Targets.end(), target) == Targets.end()) Targets.push_back(target);
        }
    }
    std::erase_if(Targets, [](const engine::Ref<VariantTarget>& target) { return !target; });
}

void SceneObjectRegistry::OnVariantChanged(SceneVariant variant) {
    // A change that arrives while the component is disabled starts no sound and refreshes nothing.
    if (!enabled()) return;
    PlayAmbience(variant).Forget();
    // The loop runs over a copy, so a refresh that alters Targets cannot invalidate the iteration.
    const std::vector<engine::Ref<VariantTarget>> targets = Targets;
    for (const auto& target : targets) target->Refresh(*Variant);
}

task::Task<void> SceneObjectRegistry::PlayAmbience(SceneVariant variant) {
    const engine::Ref<SceneObjectRegistry> self(this);
    if (!AssetManager::HasInstance()) co_await task::WaitUntil([] { return AssetManager::HasInstance(); });
    // The wait also ends if the manager disappears, as the condition could not read it then. The
    // check below covers that case and a registry destroyed during the wait.
    co_await task::WaitUntil([] { return !AssetManager::HasInstance() || !AssetManager::Instance()->IsLoading; });
    if (!self || !AssetManager::HasInstance()) co_return;

    // The five ambient sounds are the asset manager's five-way choice slots, one per variant.
    const engine::Ref<sound::SoundEvent> sound =
        AssetManager::Instance()->GetChoiceSound(static_cast<SoundChoiceKind>(static_cast<int32_t>(variant)));
    // If the new variant uses the sound already playing, it runs on without a restart; if it has
    // no sound, the old ambience stays.
    if (!sound || sound == self->CurrentAmbience) co_return;
    self->StopAmbience();
    self->CurrentAmbience = sound;
    if (self->AmbientVolume > 0.0f) {
        const SoundHelper::Parameters parameters = SoundHelper::BuildParameters(self->AmbientVolume, 0, 0, 0, 0, 1.0f);
        sound->Play(self->transform().get(), parameters ? std::span<const sound::SoundParameter>(*parameters)
                                                        : std::span<const sound::SoundParameter>());
    } else {
        sound->Play(self->transform().get());
    }
}

void SceneObjectRegistry::StopAmbience() {
    if (!CurrentAmbience) return;
    CurrentAmbience->Stop(transform().get(), true);
    // Forgetting the sound matters: PlayAmbience skips one equal to CurrentAmbience, so a stopped
    // sound could not be started again.
    CurrentAmbience = {};
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::SceneObjectRegistry, SceneObjectRegistry)
ENGINE_REGISTER_TYPE_NAMED(orvane::VariantLayout, VariantLayout)
