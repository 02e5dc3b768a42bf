/*
 * Feeds the prompt model's Proximity values to the marker. Bind stores nothing until the hub has
 * its model, so Update can retry, and a set model stops the retries and keeps the subscription
 * single.
 */
#include "ui/hud/markers/ProximityMarkerBinder.h"

#include "field/objects/EventScriptHolder.h"
#include "field/objects/ProximityObject.h"
#include "foundation/character/CharacterBase.h"
#include "ui/hud/parts/HudPromptHub.h"
#include "ui/hud/prompts/HudPartLookup.h"
#include "ui/hud/prompts/InteractionPromptModel.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ProximityMarkerBinder, ProximityMarkerBinder)

namespace orvane {

bool ProximityMarkerBinder::Bind() {
    const engine::Ref<HudPromptHub> hub = HudPartLookup::PromptHub();
    if (!hub || !hub->PromptModel) return false;
    model = hub->PromptModel;
    const engine::Ref<ProximityMarkerBinder> self(this);
    // Kept for the model's lifetime, as the other plain-target binders.
    model->Proximity.Subscribe([self](const engine::Ref<ProximityObject>& point) {
        if (!self || !self->marker) return;
        // An empty point is passed on as none, which SetTarget ignores, so the marker keeps its
        // last target.
        self->marker->SetTarget(point ? point->gameObject()->GetComponent<ProximityObject>() : engine::Ref<ProximityObject>());
    });
    return true;
}

}  // namespace orvane
