/*
 * Connects the prompt hub's stat comparison to the body status panel, with one subscription for
 * the target, one for each stat line and one for the total.
 */
#include "ui/hud/prompts/StatCompareBinder.h"

#include "ui/hud/parts/HudPromptHub.h"
#include "ui/hud/prompts/BodyStatusPanel.h"
#include "ui/hud/prompts/HudPartLookup.h"
#include "ui/hud/prompts/StatCompareModel.h"

#include "engine/core/TypeRegistry.h"

ENGINE_REGISTER_TYPE_NAMED(orvane::StatCompareBinder, StatCompareBinder)

namespace orvane {

// The hub must already have its stat model when Start calls this, since the subscriptions are made
// on that model.
bool StatCompareBinder::Bind() {
    const engine::Ref<HudPromptHub> hub = HudPartLookup::PromptHub();
    if (!hub || !hub->StatModel) return false;
    model = hub->StatModel;
    const engine::Ref<StatCompareBinder> self(this);
    model->Target.Subscribe([self](const engine::Ref<CharacterBase>& t) {
        if (self && self->panel) self->panel->SetTarget(t);
    }).AddTo(this);
    // The index is the panel's line number, 1 to 4, and is copied into the subscription; AddTo
    // ties that subscription to this component.
    const auto line = [this, self](rx::ReactiveProperty<int32_t>& stat, int index) {
        stat.Subscribe([self, index](const int32_t& v) {
            if (self && self->panel) self->panel->SetStatLine(index, v);
        }).AddTo(this);
    };
    line(model->Stat1, 1);
    line(model->Stat2, 2);
    line(model->Stat3, 3);
    line(model->Stat4, 4);
    model->Total.Subscribe([self](const int32_t& v) {
        if (self && self->panel) self->panel->SetTotal(v);
    }).AddTo(this);
    return true;
}

}  // namespace orvane
