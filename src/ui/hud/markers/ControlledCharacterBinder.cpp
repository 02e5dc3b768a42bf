/*
 * Passes the prompt model's CurrentCharacter on to the marker, for as long as this binder lives.
 * Bind fails without side effects until the hub has its model.
 */
#include "ui/hud/markers/ControlledCharacterBinder.h"

#include "field/objects/EventScriptHolder.h"
#include "field/objects/ProximityObject.h"
#include "foundation/character/CharacterBase.h"
#include "ui/hud/parts/HudPromptHub.h"
#include "ui/hud/prompts/HudPartLookup.h"
#include "ui/hud/prompts/InteractionPromptModel.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ControlledCharacterBinder, ControlledCharacterBinder)

namespace orvane {

bool ControlledCharacterBinder::Bind() {
    const engine::Ref<HudPromptHub> hub = HudPartLookup::PromptHub();
    if (!hub || !hub->PromptModel) return false;
    model = hub->PromptModel;
    const engine::Ref<ControlledCharacterBinder> self(this);
    // Every successful Bind adds a subscription, so a caller must not repeat it once model is set.
    model->CurrentCharacter.Subscribe([self](const engine::Ref<CharacterBase>& character) {
        if (self && self->marker) self->marker->SetTarget(character);
    }).AddTo(this);
    return true;
}

}  // namespace orvane
