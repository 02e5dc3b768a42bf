#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/HitReactionStatesOf.h"

namespace orvane {

// What both kind-B collapses add to the shared collapse: the sound of asset slot 78 after it.
template <int AnimationA, int AnimationB>
class KindBCollapseBase : public CollapseStateOf<KindBStateOf<72>, AnimationA, AnimationB> {
protected:
    void CollapseWithSound();
    // Whether the character's last hit came from its front (false without an attacker).
    bool LastHitFromFront() const {
        const engine::Ref<CharacterBase> source = this->HitSource();
        return source && CharacterStateSupport::IsPointFromFront(this->Kind(), source->transform()->position(),
                                                                 CharacterStateSupport::FrontThreshold);
    }
};

// Kind-B action state of id 72: the collapse on the feet (animation 142 facing +x, else 136), with
// the two defeat effects while the extra hit effects are on and the health is depleted; then the
// downed pose.
class KindBCollapseState : public KindBCollapseBase<136, 142> {
public:
    static constexpr const char* DefeatEffectA = "DefeatBurst";
    static constexpr const char* DefeatEffectB = "DefeatSmoke";

protected:
    void OnEnter() override;
};

}  // namespace orvane
