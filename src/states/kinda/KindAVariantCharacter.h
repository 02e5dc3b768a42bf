#pragma once

#include "states/kinda/hits/ActionState43_01.h"
#include "states/kinda/KindACharacter.h"
#include "states/kinda/hits/KindAHitReactionFrontState.h"

namespace orvane {

// A kind-A character with its own short common table (20 transitions around the default, move,
// jump, fall and landing states and the hit, knock-back and timed-loop chain) in place of the common
// table of KindACharacter; everything else is KindACharacter's.
class KindAVariantCharacter : public KindACharacter {
public:
    // The air hit of the variant's chain: the state of id 43 without its command hook.
    class KindAVariantAirHitState : public ActionState43_01 {
    protected:
        void HandleCommand(int32_t /*command*/) override {}
    };
    // The ground hit of the variant's chain: the front hit reaction without its command hook.
    class KindAVariantGroundHitState : public KindAHitReactionFrontState {
    protected:
        void HandleCommand(int32_t /*command*/) override {}
    };

protected:
    void CommonTransitions(Machine& machine) override;
};

}  // namespace orvane
