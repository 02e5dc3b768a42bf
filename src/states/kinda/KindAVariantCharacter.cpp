/*
 * Builds the common transition table of the kind-A variant from (source state, event, target
 * state) rows. Events carry no meaning of their own: the source state decides where a number
 * leads, so 0 takes the move state to the default state but the take-off state to KindAState_a8.
 */
#include "states/kinda/KindAVariantCharacter.h"

#include "states/kinda/ground/ActionState10_01.h"
#include "states/kinda/ground/KindADefaultState.h"
#include "states/kinda/hits/KindAHitBranchFrontState.h"
#include "states/kinda/ground/KindAJumpLandState.h"
#include "states/kinda/ground/KindAJumpTakeoffState.h"
#include "states/kinda/hits/KindAKnockbackFrontState.h"
#include "states/kinda/ground/KindAMoveState.h"
#include "states/kinda/ground/KindAState_a8.h"
#include "states/kinda/switch/KindATimedLoopEndAltState.h"
#include "states/kinda/switch/KindATimedLoopStartState.h"
#include "states/kinda/switch/KindATimedLoopState.h"
#include "engine/core/TypeRegistry.h"
#include "engine/serialization/Fields.h"

namespace orvane {

// KindACharacter's version is not called, so a common transition that the variant needs has to be
// listed here. A jump from the default state runs 12, 0, 16 and then 0, 1 or 9 out of the landing.
void KindAVariantCharacter::CommonTransitions(Machine& m) {
    m.AddTransition<KindADefaultState, KindAMoveState>(ToEvent(1));
    m.AddTransition<KindADefaultState, KindAJumpTakeoffState>(ToEvent(12));
    m.AddTransition<KindADefaultState, ActionState10_01>(ToEvent(9));
    m.AddTransition<KindAMoveState, KindADefaultState>(ToEvent(0));
    m.AddTransition<KindAMoveState, KindAJumpTakeoffState>(ToEvent(12));
    m.AddTransition<KindAMoveState, ActionState10_01>(ToEvent(9));
    m.AddTransition<KindAJumpTakeoffState, KindAState_a8>(ToEvent(0));
    m.AddTransition<KindAState_a8, KindAJumpLandState>(ToEvent(16));
    m.AddTransition<KindAJumpLandState, KindADefaultState>(ToEvent(0));
    m.AddTransition<KindAJumpLandState, KindAMoveState>(ToEvent(1));
    m.AddTransition<KindAJumpLandState, ActionState10_01>(ToEvent(9));
    // The branch state picks the chain by its event: 0 for the ground hit, 12 for the air hit, 47
    // for the knock-back.
    m.AddTransition<KindAHitBranchFrontState, KindAVariantGroundHitState>(ToEvent(0));
    m.AddTransition<KindAHitBranchFrontState, KindAVariantAirHitState>(ToEvent(12));
    m.AddTransition<KindAVariantGroundHitState, KindADefaultState>(ToEvent(0));
    m.AddTransition<KindAVariantAirHitState, KindAState_a8>(ToEvent(0));
    m.AddTransition<KindAHitBranchFrontState, KindAKnockbackFrontState>(ToEvent(47));
    // After 47, four events 0 in a row walk start, loop and end and return to the default state.
    m.AddTransition<KindAKnockbackFrontState, KindATimedLoopStartState>(ToEvent(0));
    m.AddTransition<KindATimedLoopStartState, KindATimedLoopState>(ToEvent(0));
    m.AddTransition<KindATimedLoopState, KindATimedLoopEndAltState>(ToEvent(0));
    m.AddTransition<KindATimedLoopEndAltState, KindADefaultState>(ToEvent(0));
}

}  // namespace orvane

ENGINE_REGISTER_TYPE_NAMED(orvane::KindAVariantCharacter, KindAVariantCharacter)
