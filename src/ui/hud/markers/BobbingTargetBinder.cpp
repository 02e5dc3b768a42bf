#include "ui/hud/markers/BobbingTargetBinder.h"

#include "field/objects/EventScriptHolder.h"
#include "field/objects/ProximityObject.h"
#include "foundation/character/CharacterBase.h"
#include "ui/hud/parts/HudPromptHub.h"
#include "ui/hud/prompts/HudPartLookup.h"
#include "ui/hud/prompts/InteractionPromptModel.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::BobbingTargetBinder, BobbingTargetBinder)

namespace orvane {

bool BobbingTargetBinder::Bind() {
    const engine::Ref<HudPromptHub> hub = HudPartLookup::PromptHub();
    if (!hub || !hub->PromptModel) return false;
    model = hub->PromptModel;
    const engine::Ref<BobbingTargetBinder> self(this);
    // The holder's owner is the character on the parent of its transform.
    const auto owner = [](const engine::Ref<EventScriptHolder>& holder) {
        const engine::Ref<engine::Transform> parent = holder ? holder->transformPtr()->parent() : engine::Ref<engine::Transform>();
        return parent ? parent->gameObject()->GetComponent<CharacterBase>() : engine::Ref<CharacterBase>();
    };
    model->PlainTarget.Subscribe([self, owner](const engine::Ref<EventScriptHolder>& holder) {
        if (self && self->marker) self->marker->SetTarget(owner(holder));
    });
    return true;
}

}  // namespace orvane
