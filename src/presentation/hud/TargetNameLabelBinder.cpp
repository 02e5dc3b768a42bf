/*
 * Connects the HUD's target state to the name label: Start subscribes to the target, and each
 * change is reduced to a character component and passed to the label with the state's name id.
 * Without a state at Start, no subscription is made.
 */
#include "presentation/hud/TargetNameLabelBinder.h"

#include "foundation/character/CharacterComponent.h"
#include "presentation/hud/HudTargetState.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::TargetNameLabelBinder, TargetNameLabelBinder)

namespace orvane {

void TargetNameLabelBinder::Start() {
    const auto state = HudTarget::Current();
    if (!state) return;
    state->Target.Subscribe([this](const engine::Ref<engine::Component>& value) { OnTargetChanged(value); })
        .AddTo(this);
}

void TargetNameLabelBinder::OnTargetChanged(const engine::Ref<engine::Component>& value) {
    const auto state = HudTarget::Current();
    if (!Label || !state) return;
    engine::Ref<engine::Component> character;
    if (value) character = value->GetComponent<CharacterComponent>();
    // NameId is read at the moment the target changes, so it must be set before Target is.
    Label->SetTarget(state->NameId, character);
}

}  // namespace orvane
