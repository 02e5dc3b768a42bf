/*
 * Connects the marker to the goal model of the HUD's guide. Start looks the model up once and
 * subscribes to both of its goal properties, so the guide and its model must exist by then;
 * otherwise nothing is bound.
 */
#include "ui/hud/guide/ObjectiveMarkerBinder.h"

#include "foundation/character/CharacterBase.h"
#include "ui/hud/guide/ObjectiveMarker.h"
#include "ui/hud/guide/ObjectiveTargetModel.h"
#include "ui/hud/parts/ObjectiveGuide.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::ObjectiveMarkerBinder, ObjectiveMarkerBinder)

namespace orvane {

void ObjectiveMarkerBinder::DescribeFields(engine::Fields<ObjectiveMarkerBinder>& f) {
    f("marker", &ObjectiveMarkerBinder::marker);
}

void ObjectiveMarkerBinder::Start() {
    const engine::Ref<ObjectiveGuide> guide = ObjectiveGuide::OfHud();
    if (!guide || !guide->TargetModel) return;
    const std::shared_ptr<ObjectiveTargetModel> model = guide->TargetModel;
    // The callbacks hold a Ref and test it before use, so a value that arrives when the binder or
    // its marker is gone is dropped.
    const engine::Ref<ObjectiveMarkerBinder> self(this);
    model->GoalCharacter
        .Subscribe([self](const engine::Ref<CharacterBase>& c) {
            if (self && self->marker) self->marker->SetCharacterTarget(c);
        })
        .AddTo(this);
    model->GoalObject
        .Subscribe([self](const engine::Ref<engine::GameObject>& g) {
            if (self && self->marker) self->marker->SetObjectTarget(g);
        })
        .AddTo(this);
}

}  // namespace orvane
