#include "presentation/hud/TargetNameLabelBinder.h"

#include "foundation/character/CharacterComponent.h"
#include "foundation/core/services/GlobalGameState.h"
#include "ui/hud/HudPopupSequencer.h"
#include "ui/hud/HudRoot.h"
#include "ui/hud/parts/HudTargetPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::TargetNameLabelBinder, TargetNameLabelBinder)

namespace orvane {
namespace {

std::shared_ptr<HudTargetPart::TargetState> CurrentTargetState() {
    const engine::Ref<HudRoot> hud = GlobalGameState::Hud();
    if (!hud || !hud->manager || !hud->manager->TargetPart) return {};
    return hud->manager->TargetPart->CurrentTarget;
}

}  // namespace

void TargetNameLabelBinder::Start() {
    const auto state = CurrentTargetState();
    if (!state) return;
    state->Target.Subscribe([this](const engine::Ref<engine::Component>& value) { OnTargetChanged(value); })
        .AddTo(this);
}

void TargetNameLabelBinder::OnTargetChanged(const engine::Ref<engine::Component>& value) {
    const auto state = CurrentTargetState();
    if (!Label || !state) return;
    engine::Ref<engine::Component> character;
    if (value) character = value->GetComponent<CharacterComponent>();
    Label->SetTarget(state->NameId, character);
}

}  // namespace orvane
