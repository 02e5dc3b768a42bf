/*
 * Turns the status set-up's gauge range into a fill amount every frame and derives the full flag
 * from it. Tick only writes the flag; the subscription made in Start passes it on to the animator
 * and its child objects.
 */
#include "ui/hud/gauges/FullChargeGauge.h"

#include "character/status/StatusSetup2.h"
#include "gameplay/stats/CharacterStats.h"
#include "foundation/core/numeric/IIntRange.h"
#include "foundation/core/services/GlobalGameState.h"

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

namespace orvane {

void FullChargeGauge::Start() {
    const engine::Ref<FullChargeGauge> self(this);
    isFull.Subscribe([self](const bool& full) {
        if (self) self->OnFullChanged(full);
    }).AddTo(this);
}

void FullChargeGauge::Tick() {
    const engine::Ref<StatusSetup2> setup = GlobalGameState::StatusSetup();
    if (!setup) return;
    const std::shared_ptr<IIntRange> gauge = setup->GetGaugeStat();
    if (!gauge) return;
    // A range without a maximum counts as empty.
    const float ratio = gauge->Maximum() > 0
                            ? static_cast<float>(gauge->Value()) / static_cast<float>(gauge->Maximum())
                            : 0.0f;
    if (fill) fill->set_fillAmount(ratio);
    // A value above the maximum also counts as full.
    isFull.SetValue(ratio >= 1.0f);
}

void FullChargeGauge::OnFullChanged(bool full) {
    SetChildrenActive(full, animator ? animator->gameObject() : engine::Ref<engine::GameObject>());
    if (animator) animator->SetBool(FullParameter, full);
}

void FullChargeGauge::SetChildrenActive(bool active, const engine::Ref<engine::GameObject>& target) {
    if (!target) return;
    // Only the children are switched. The animator's own object is left as it is, so hiding the
    // children does not deactivate the animator.
    engine::Transform* parent = target->transformPtr();
    for (int i = 0; i < parent->childCount(); ++i) parent->GetChild(i)->gameObject()->SetActive(active);
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::FullChargeGauge, FullChargeGauge)
