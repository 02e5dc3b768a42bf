/*
 * Ties a marker manager to the HUD: Start registers the part with the HUD's popup sequencer,
 * creates the manager, copies the gameplay gate every frame and begins preloading the style table
 * that GetAsset reads from. Clear and OnDestroy both end the manager.
 */
#include "ui/hud/parts/CharacterMarkerHost.h"

#include "flow/minigame/LocalizedAssetCache.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/markers/CharacterMarkerManager.h"

#include "engine/core/TypeRegistry.h"
#include "rx/ObservableTriggers.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterMarkerHost, CharacterMarkerHost)

namespace orvane {

void CharacterMarkerHost::Start() {
    if (const engine::Ref<HudRoot> hud = GlobalGameState::Hud(); hud && hud->manager)
        hud->manager->characterMarkerHost = engine::Ref<CharacterMarkerHost>(this);
    manager = std::make_shared<CharacterMarkerManager>();
    rx::UpdateAsObservable(this)
        .Subscribe([this](const rx::Unit&) {
            // Without a HUD root the last value stays, so the flag remains true until a HUD first
            // exists.
            if (GlobalGameState::Hud()) hudAvailable = HudRoot::IsGameplayActive();
        })
        .AddTo(this);
    LocalizedAssetCache::PreloadTableAsync(StyleTable).Forget();
}

void CharacterMarkerHost::OnDestroy() {
    if (manager) manager->Dispose();
}

engine::Ref<engine::Material> CharacterMarkerHost::GetAsset(const std::string& key) const {
    return LocalizedAssetCache::GetAsset(StyleTable, key).As<engine::Material>();
}

void CharacterMarkerHost::Clear() {
    // The pointer is kept, so a later OnDestroy calls Dispose on the same manager again.
    if (manager) manager->Dispose();
    Subscriptions.Dispose();
}

}  // namespace orvane
