/*
 * Carries each window published by the manager's lastMarker to the layer, which places it over the
 * manager's currentCharacter. The character is read when the window is published, so
 * currentCharacter must be set before lastMarker.
 */
#include "ui/hud/markers/CharacterNameMarkerBinder.h"

#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/markers/CharacterMarkerLayer.h"
#include "ui/hud/markers/CharacterMarkerManager.h"
#include "ui/hud/parts/CharacterMarkerHost.h"
#include "ui/hud/prompts/HudPartLookup.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::CharacterNameMarkerBinder, CharacterNameMarkerBinder)

namespace orvane {

bool CharacterNameMarkerBinder::Bind() {
    const engine::Ref<HudPopupSequencer> hud = HudPartLookup::Manager();
    // Nothing is stored until all three links exist, so manager stays null and Update tries again.
    if (!hud || !hud->characterMarkerHost || !hud->characterMarkerHost->manager) return false;
    manager = hud->characterMarkerHost->manager;
    manager->binder = engine::Ref<CharacterNameMarkerBinder>(this);
    const engine::Ref<CharacterNameMarkerBinder> self(this);
    manager->lastMarker.Subscribe([self](const engine::Ref<engine::GameObject>& window) {
        if (!self || !window || !self->manager) return;
        CharacterMarkerLayer::Place(*window, self->manager->currentCharacter.get());
    }).AddTo(this);
    return true;
}

}  // namespace orvane
