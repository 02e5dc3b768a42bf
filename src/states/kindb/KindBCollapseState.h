#pragma once

#include "states/kindb/KindBCombatState.h"

namespace orvane {

// What both kind-B collapses do on entry: the health of a character whose persistent hit points
// are gone is set to its minimum (never a player-side one's), the character stops, plays its
// collapse and the sound of asset slot 78.
template <int32_t Id>
class KindBCollapseBase : public KindBCombatState<Id> {
protected:
    using Base = KindBCombatState<Id>;
    using Base::Kind;

    void Collapse(int animationNegativeX, int animationPositiveX);
    // Whether the character's last hit came from its front (false without an attacker).
    bool LastHitFromFront() const {
        const engine::Ref<CharacterBase> source = this->HitSource();
        return source && CharacterStateSupport::IsPointFromFront(Kind(), source->transform()->position(),
                                                                 CharacterStateSupport::FrontThreshold);
    }
};

// Kind-B action state of id 72: the collapse on the feet (animation 142 facing +x, else 136), with
// the two defeat effects while the extra hit effects are on and the health is depleted; then the
// downed pose.
class KindBCollapseState : public KindBCollapseBase<72> {
public:
    static constexpr int AnimationNegativeX = 136;
    static constexpr int AnimationPositiveX = 142;
    static constexpr const char* DefeatEffectA = "DefeatBurst";
    static constexpr const char* DefeatEffectB = "DefeatSmoke";

protected:
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, AnimationNegativeX) || IsFinished(info, AnimationPositiveX)) Send(0);
    }
};

}  // namespace orvane
