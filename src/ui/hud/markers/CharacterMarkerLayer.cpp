/*
 * Re-places marker windows from its own copy of the entries, handed over by the manager when it
 * attaches a window. While the scene is busy or the HUD's canvas or camera is unavailable, the
 * copy is emptied, and the next SetMarkers fills it again.
 */
#include "ui/hud/markers/CharacterMarkerLayer.h"

#include "boot/scenes/SceneDirector.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterMarkerLayer, CharacterMarkerLayer)

namespace orvane {

void CharacterMarkerLayer::Tick() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    const bool busy = SceneDirector::HasInstance() && SceneDirector::Instance()->IsBusy();
    if (busy || !hud || !hud->manager || !hud->manager->canvas || !hud->uiCamera || !hud->uiCamera->isActiveAndEnabled()) {
        markers.clear();
        return;
    }
    // Entries whose window is still loading are skipped.
    for (const auto& [key, entry] : markers)
        if (entry.Character && entry.Window) Place(*entry.Window, entry.Character.get());
}

}  // namespace orvane
