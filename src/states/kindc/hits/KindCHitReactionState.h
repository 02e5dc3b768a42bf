#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/HitReactionStatesOf.h"

namespace orvane {

// Kind-C action state of id 42: the hit reaction on the spot (animation 70) of events 42, 43 and 47
// to 50; it also counts animation 71 as an earlier play of itself.
class KindCHitReactionState : public HitReactionStateOf<KindCStateOf<42>> {
public:
    static constexpr int ReactionTailAnimation = 71;

protected:
    bool ReentersFrom(const engine::AnimatorStateInfo& current) const override {
        return IsAnimation(current, ReactionAnimation) || IsAnimation(current, ReactionTailAnimation);
    }
};

}  // namespace orvane
