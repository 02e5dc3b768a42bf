/*
 * Gives each published character a marker of its own: the subscription made in Start hands the
 * character to Spawn, which creates, places and opens the marker. No list of open markers is kept,
 * so a character published twice gets two.
 */
#include "presentation/popups/PromptMarkerSpawner.h"

#include "foundation/state/GameState.h"
#include "presentation/hud/HudPlacement.h"
#include "presentation/popups/PlayerAnchor.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::PromptMarkerSpawner, PromptMarkerSpawner)

namespace orvane {

void PromptMarkerSpawner::Start() {
    engine::Ref<PromptMarkerSpawner> self(this);
    GameState::CharacterNotices.Subscribe([self](const engine::Ref<CharacterBase>& character) {
        if (self) self->OnPromptTarget(character);
    }).AddTo(this);
}

void PromptMarkerSpawner::OnPromptTarget(const engine::Ref<CharacterBase>& character) { Spawn(character); }

engine::Ref<PromptMarker> PromptMarkerSpawner::Spawn(const engine::Ref<CharacterBase>& character) {
    if (!character || !MarkerPrefab) return {};
    engine::Ref<PromptMarker> marker = engine::Object::Instantiate(MarkerPrefab, transform()->parent().get());
    marker->Area = Area;
    HudPlacement::Place(*marker->transformPtr(), PlayerAnchor::AboveHead(character->transform()->position()),
                         Area.get());
    // Comes last because Show records the marker's local position as the starting point for
    // following the character.
    marker->Show(character);
    return marker;
}

}  // namespace orvane
