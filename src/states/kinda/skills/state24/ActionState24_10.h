#pragma once

#include "states/kinda/skills/KindASkillState.h"

#include "presentation/scene/PrefabList.h"

#include "engine/animation/ParentConstraint.h"
#include "engine/core/Ref.h"

namespace orvane {

// Kind 21 (outline profile 5, gauge cost A; modules TagCostModule, StateModule984,
// AttackHitModule): the first signal A of a run puts element 2 of the owner's prefab list into
// the hand (under the owner's highlight, its constraint bound to the HandBone child) and the next
// removes it; while it is held the character (unless player-tagged) faces the battle's player unit
// by x. Exit removes an item still held.
class ActionState24_10 : public KindASkillState<24, SkillForm{.Entry = 62, .Gauge = SkillGauge::CostA, .EntryProfile = 5}> {
public:
    static constexpr const char* BoneName = "HandBone";
    static constexpr int32_t PrefabIndex = 2;

    const engine::Ref<engine::ParentConstraint>& HeldItem() const { return heldItem; }
    bool ItemShown() const { return itemShown; }

    // Shows the item on the first call of a run, removes it on the second; later calls do nothing.
    void ShowOrRemove();

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void OnRelayTick1() override { ShowOrRemove(); }

private:
    engine::Ref<engine::ParentConstraint> heldItem;
    engine::Ref<PrefabList> prefabSource;
    bool itemShown = false;
};

}  // namespace orvane
