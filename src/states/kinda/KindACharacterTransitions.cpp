// The transition tables of the kind-A machine.
#include "states/kinda/KindACharacter.h"

#include "character/CharacterEvent.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"

#include "engine/core/Exceptions.h"

#include <cstdint>
#include <memory>
#include <typeinfo>

#include "states/kinda/ground/ActionState10_01.h"
#include "states/kinda/ground/ActionState11_01.h"
#include "states/kinda/ground/ActionState12_01.h"
#include "states/kinda/defence/ActionState14_01.h"
#include "states/kinda/ground/ActionState15_02.h"
#include "states/kinda/attacks/ActionState17_01.h"
#include "states/kinda/attacks/ActionState17_02.h"
#include "states/kinda/attacks/ActionState17_03.h"
#include "states/kinda/attacks/ActionState17_04.h"
#include "states/kinda/attacks/ActionState17_05.h"
#include "states/kinda/attacks/ActionState17_06.h"
#include "states/kinda/ground/ActionState1_01.h"
#include "states/kinda/attacks/ActionState20_01.h"
#include "states/kinda/attacks/ActionState20_02.h"
#include "states/kinda/attacks/ActionState20_03.h"
#include "states/kinda/attacks/ActionState20_04.h"
#include "states/kinda/skills/state22/ActionState22_01.h"
#include "states/kinda/skills/state22/ActionState22_02.h"
#include "states/kinda/skills/state22/ActionState22_03.h"
#include "states/kinda/skills/state22/ActionState22_04.h"
#include "states/kinda/skills/state22/ActionState22_05.h"
#include "states/kinda/skills/state22/ActionState22_06.h"
#include "states/kinda/skills/state22/ActionState22_07.h"
#include "states/kinda/skills/state22/ActionState22_08.h"
#include "states/kinda/skills/state22/ActionState22_09.h"
#include "states/kinda/skills/state22/ActionState22_10.h"
#include "states/kinda/skills/state22/ActionState22_11.h"
#include "states/kinda/skills/state22/ActionState22_12.h"
#include "states/kinda/skills/state22/ActionState22_13.h"
#include "states/kinda/skills/state22/ActionState22_14.h"
#include "states/kinda/skills/state22/ActionState22_15.h"
#include "states/kinda/skills/state22/ActionState22_16.h"
#include "states/kinda/skills/state22/ActionState22_17.h"
#include "states/kinda/skills/state22/ActionState22_18.h"
#include "states/kinda/skills/state23/ActionState23_01.h"
#include "states/kinda/skills/state23/ActionState23_02.h"
#include "states/kinda/skills/state23/ActionState23_03.h"
#include "states/kinda/skills/state23/ActionState23_04.h"
#include "states/kinda/skills/state23/ActionState23_05.h"
#include "states/kinda/skills/state23/ActionState23_06.h"
#include "states/kinda/skills/state23/ActionState23_07.h"
#include "states/kinda/skills/state23/ActionState23_08.h"
#include "states/kinda/skills/state23/ActionState23_09.h"
#include "states/kinda/skills/state23/ActionState23_10.h"
#include "states/kinda/skills/state23/ActionState23_11.h"
#include "states/kinda/skills/state23/ActionState23_12.h"
#include "states/kinda/skills/state23/ActionState23_13.h"
#include "states/kinda/skills/state23/ActionState23_14.h"
#include "states/kinda/skills/state23/ActionState23_15.h"
#include "states/kinda/skills/state23/ActionState23_16.h"
#include "states/kinda/skills/state23/ActionState23_17.h"
#include "states/kinda/skills/state23/ActionState23_18.h"
#include "states/kinda/skills/state24/ActionState24_01.h"
#include "states/kinda/skills/state24/ActionState24_02.h"
#include "states/kinda/skills/state24/ActionState24_03.h"
#include "states/kinda/skills/state24/ActionState24_04.h"
#include "states/kinda/skills/state24/ActionState24_05.h"
#include "states/kinda/skills/state24/ActionState24_06.h"
#include "states/kinda/skills/state24/ActionState24_07.h"
#include "states/kinda/skills/state24/ActionState24_08.h"
#include "states/kinda/skills/state24/ActionState24_09.h"
#include "states/kinda/skills/state24/ActionState24_10.h"
#include "states/kinda/skills/state24/ActionState24_11.h"
#include "states/kinda/skills/state24/ActionState24_12.h"
#include "states/kinda/skills/state24/ActionState24_13.h"
#include "states/kinda/skills/state24/ActionState24_14.h"
#include "states/kinda/skills/state24/ActionState24_15.h"
#include "states/kinda/skills/state24/ActionState24_16.h"
#include "states/kinda/skills/state24/ActionState24_17.h"
#include "states/kinda/skills/state25/ActionState25_01.h"
#include "states/kinda/skills/state25/ActionState25_02.h"
#include "states/kinda/skills/state25/ActionState25_03.h"
#include "states/kinda/specials/ActionState26_01.h"
#include "states/kinda/specials/ActionState26_02.h"
#include "states/kinda/specials/ActionState26_03.h"
#include "states/kinda/specials/ActionState26_04.h"
#include "states/kinda/specials/ActionState26_05.h"
#include "states/kinda/specials/ActionState26_06.h"
#include "states/kinda/specials/ActionState26_07.h"
#include "states/kinda/specials/ActionState26_08.h"
#include "states/kinda/specials/ActionState26_09.h"
#include "states/kinda/specials/ActionState26_10.h"
#include "states/kinda/specials/ActionState27_01.h"
#include "states/kinda/specials/ActionState27_02.h"
#include "states/kinda/specials/ActionState27_03.h"
#include "states/kinda/specials/ActionState28_01.h"
#include "states/kinda/specials/ActionState29_01.h"
#include "states/kinda/specials/ActionState29_02.h"
#include "states/kinda/specials/ActionState29_03.h"
#include "states/kinda/specials/ActionState29_04.h"
#include "states/kinda/specials/ActionState29_05.h"
#include "states/kinda/specials/ActionState29_06.h"
#include "states/kinda/specials/ActionState29_07.h"
#include "states/kinda/attacks/ActionState38_01.h"
#include "states/kinda/attacks/ActionState38_02.h"
#include "states/kinda/attacks/ActionState38_03.h"
#include "states/kinda/ground/ActionState3_01.h"
#include "states/kinda/attacks/ActionState41_01.h"
#include "states/kinda/attacks/ActionState41_02.h"
#include "states/kinda/hits/ActionState42_01.h"
#include "states/kinda/hits/ActionState43_01.h"
#include "states/kinda/attacks/ActionState46_01.h"
#include "states/kinda/attacks/ActionState46_02.h"
#include "states/kinda/attacks/ActionState46_03.h"
#include "states/kinda/downed/ActionState51_01.h"
#include "states/kinda/downed/ActionState51_02.h"
#include "states/kinda/downed/ActionState51_03.h"
#include "states/kinda/downed/ActionState51_04.h"
#include "states/kinda/hits/ActionState52_01.h"
#include "states/kinda/hits/ActionState53_01.h"
#include "states/kinda/downed/ActionState54_01.h"
#include "states/kinda/downed/ActionState54_02.h"
#include "states/kinda/ground/ActionState61_01.h"
#include "states/kinda/attacks/ActionState63_01.h"
#include "states/kinda/ground/HeightGatedTurnState.h"
#include "states/kinda/attacks/KindAAirAttackState.h"
#include "states/kinda/hits/KindAAirCollapseBackState.h"
#include "states/kinda/hits/KindAAirCollapseFrontState.h"
#include "states/kinda/ground/KindAAirTurnState.h"
#include "states/kinda/hits/KindACollapseBackState.h"
#include "states/kinda/hits/KindACollapseFrontState.h"
#include "states/kinda/attacks/KindACommonAirAttackState.h"
#include "states/kinda/ground/KindACommonLandState.h"
#include "states/kinda/ground/KindADefaultState.h"
#include "states/kinda/defence/KindADodgeEndState.h"
#include "states/kinda/switch/KindADownSwitchInBackState.h"
#include "states/kinda/switch/KindADownSwitchInBaseState.h"
#include "states/kinda/switch/KindADownSwitchInFrontState.h"
#include "states/kinda/switch/KindADownSwitchOutBackState.h"
#include "states/kinda/switch/KindADownSwitchOutFrontState.h"
#include "states/kinda/downed/KindADownedBackState.h"
#include "states/kinda/downed/KindADownedFrontState.h"
#include "states/kinda/ground/KindAEventActionState.h"
#include "states/kinda/defence/KindAFinishingBlowState.h"
#include "states/kinda/downed/KindAGetUpBackState.h"
#include "states/kinda/downed/KindAGetUpFrontState.h"
#include "states/kinda/attacks/KindAGroundAttackState.h"
#include "states/kinda/defence/KindAGuardCounterState.h"
#include "states/kinda/defence/KindAGuardHitState.h"
#include "states/kinda/defence/KindAGuardState.h"
#include "states/kinda/hits/KindAHitReactionBackState.h"
#include "states/kinda/hits/KindAHitReactionFrontState.h"
#include "states/kinda/ground/KindAIdleState.h"
#include "states/kinda/ground/KindAItemActionState.h"
#include "states/kinda/ground/KindAJumpLandState.h"
#include "states/kinda/ground/KindAJumpState.h"
#include "states/kinda/ground/KindAJumpTakeoffState.h"
#include "states/kinda/hits/KindAKnockbackBackState.h"
#include "states/kinda/hits/KindAKnockbackFrontState.h"
#include "states/kinda/ground/KindALandState.h"
#include "states/kinda/hits/KindALaunchBackState.h"
#include "states/kinda/hits/KindALaunchFrontState.h"
#include "states/kinda/switch/KindAMainSwitchInState.h"
#include "states/kinda/switch/KindAMainSwitchOutState.h"
#include "states/kinda/ground/KindAMoveState.h"
#include "states/kinda/ground/KindAOneShotActionState.h"
#include "states/kinda/ground/KindAOverrideClipState.h"
#include "states/kinda/switch/KindAPoseHoldDState.h"
#include "states/kinda/ground/KindARecoveryLandState.h"
#include "states/kinda/downed/KindAReviveBackState.h"
#include "states/kinda/downed/KindAReviveFrontState.h"
#include "states/kinda/defence/KindARollState.h"
#include "states/kinda/switch/KindASecondSwitchInState.h"
#include "states/kinda/switch/KindASecondSwitchOutState.h"
#include "states/kinda/ground/KindASprintState.h"
#include "states/kinda/defence/KindAStaggerState.h"
#include "states/kinda/ground/KindAState_a155.h"
#include "states/kinda/ground/KindAState_a8.h"
#include "states/kinda/ground/KindAState_ax43127.h"
#include "states/kinda/switch/KindASwitchInBase.h"
#include "states/kinda/switch/KindASwitchWaitPoseState.h"
#include "states/kinda/switch/KindATimedLoopEndState.h"
#include "states/kinda/switch/KindATimedLoopStartState.h"
#include "states/kinda/switch/KindATimedLoopState.h"
#include "states/kinda/switch/KindAUnlinkedPoseState.h"

namespace orvane {

namespace {

using Machine = KindACharacter::Machine;

// Carries a list of state classes purely as template arguments. It holds no data, so a value such
// as EntrySet9{} serves only to let FromSet deduce the list.
template <class... States>
struct StateSet {};

// The states the per-kind block is entered from (EntrySet10), the same without the guard
// (EntrySet9) and with the turn of the per-kind hub (EntrySet11).
using EntrySet9 = StateSet<ActionState61_01, ActionState1_01, KindAIdleState, ActionState14_01, KindARollState,
                           ActionState17_05, ActionState17_04, ActionState17_06, ActionState20_04>;
using EntrySet10 = StateSet<ActionState61_01, ActionState1_01, KindAIdleState, ActionState14_01, KindARollState,
                            ActionState17_05, ActionState17_04, ActionState17_06, ActionState20_04, KindAGuardState>;
using EntrySet11 = StateSet<ActionState61_01, ActionState1_01, KindAIdleState, ActionState14_01, KindARollState,
                            ActionState17_05, ActionState17_04, ActionState17_06, ActionState20_04, KindAGuardState,
                            ActionState15_02>;

// Event from each of the sources, in order, to Target.
template <class Target, class... Sources>
void From(Machine& machine, int32_t event) {
    (machine.template AddTransition<Sources, Target>(ToEvent(event)), ...);
}
// Whether the state of class From already has a transition for the event.
template <class From>
bool HasTransition(const Machine& machine, int32_t event) {
    // Looks through the states the machine holds so far, so the answer depends on when it is
    // asked: a row registered after the call is not seen.
    for (const auto& state : machine.States()) {
        // typeid needs a reference to the object itself to report the state's own class; applied
        // to the pointer it would report the pointer type.
        const auto& candidate = *state;
        // The match is exact, so a state of a class derived from From does not count. The search
        // ends at the first state of that class, whether or not it has a row for the event.
        if (typeid(candidate) == typeid(From)) return candidate.Transitions().contains(ToEvent(event));
    }
    // A state the machine does not hold yet has no row either, so the caller is free to register
    // one.
    return false;
}
// Unpacks a named set into the source list of From. Callers write only the target, as in
// FromSet<T>(machine, 26, EntrySet11{}), and the sources are deduced from the last argument.
// Adding a state to a set therefore opens every move that is registered with that set.
template <class Target, class... Sources>
void FromSet(Machine& machine, int32_t event, StateSet<Sources...> /*sources*/) {
    From<Target, Sources...>(machine, event);
}

// The ways out of a state of the per-kind block: back to the hub, dodges, jump, guard and stagger;
// with event46 also event 46 before the stagger.
template <class S>
void Exits(Machine& machine, bool event46) {
    // Event 0 is what ReturnModule sends once a state's animation has played through, so this row
    // is the normal end of the move; the rows below it cut the move short.
    From<KindAIdleState, S>(machine, 0);
    // Events 13 and 14 lead to different states here. KindAIdleState differs: it has no row for
    // 14, and its 13 leads to ActionState14_01.
    From<ActionState14_01, S>(machine, 14);
    From<KindARollState, S>(machine, 13);
    From<KindAJumpState, S>(machine, 12);
    From<KindAGuardState, S>(machine, 64);
    From<KindAGuardCounterState, S>(machine, 63);
    // Only the special states get this row, and not all of them: ChainPart and Variant5Part pass
    // false, and so does AddSpecialTransitions29b.
    if (event46) From<ActionState46_03, S>(machine, 46);
    From<KindAStaggerState, S>(machine, 67);
}
// Back to the hub, or the stagger.
template <class S>
void ShortExits(Machine& machine) {
    // A state with only these two rows cannot be left by a dodge, jump or guard event. It ends
    // with 0 or 67, or through an any-state transition.
    From<KindAIdleState, S>(machine, 0);
    From<KindAStaggerState, S>(machine, 67);
}

// The special state of a group: event 30 (and in variant 4 event 29) into it, and its ways out.
template <class Special>
void GroupPart(Machine& machine, int32_t variant, bool event46) {
    // Event 29 has one target per variant, shared out between three helpers: variants 1 to 3 in
    // ChainPart, 4 here, 5 in Variant5Part. Keep the numbers apart, or one source state would get
    // two rows for 29.
    if (variant == 4) FromSet<Special>(machine, 29, EntrySet9{});
    // EntrySet9 leaves out KindAGuardState, so neither 30 nor the 29 of variant 4 starts the
    // special state from there, while the 29 of the other variants does, through EntrySet10.
    FromSet<Special>(machine, 30, EntrySet9{});
    // The ways out do not depend on the variant, because event 30 leads into the state in each of
    // them.
    Exits<Special>(machine, event46);
}

// The chain states of events 22, 23 and 24; variants 1 to 3 also enter one of them on event 29.
template <class S22, class S23, class S24>
void ChainPart(Machine& machine, int32_t variant) {
    // None of the three states is in an entry set, so one does not lead straight into another. S22
    // has to leave first, for example on 14 to ActionState14_01, which is in EntrySet10 and
    // accepts 23.
    FromSet<S22>(machine, 22, EntrySet10{});
    FromSet<S23>(machine, 23, EntrySet10{});
    FromSet<S24>(machine, 24, EntrySet10{});
    Exits<S22>(machine, false);
    Exits<S23>(machine, false);
    Exits<S24>(machine, false);
    // Gives event 29 the same target as one of the three events above: in variant 2, both 23 and
    // 29 enter S23. Variants 4 and 5 match no branch and get no row for 29 here.
    if (variant == 1) FromSet<S22>(machine, 29, EntrySet10{});
    else if (variant == 2) FromSet<S23>(machine, 29, EntrySet10{});
    else if (variant == 3) FromSet<S24>(machine, 29, EntrySet10{});
}

// The state of event 29 in variant 5 (kinds 2 to 4); its ways out are there in every variant.
template <class V>
void Variant5Part(Machine& machine, int32_t variant) {
    // In the other variants the state gets no way in from this helper, though its exits are still
    // registered below.
    if (variant == 5) FromSet<V>(machine, 29, EntrySet10{});
    Exits<V>(machine, false);
}

// A special move of the kind on event 26, 27 or 28.
template <class T>
void ExtraPart(Machine& machine, int32_t event) {
    // EntrySet11 adds ActionState15_02, so these moves can also start out of the turn that event
    // 15 begins. The chain and special states cannot.
    FromSet<T>(machine, event, EntrySet11{});
    ShortExits<T>(machine);
}

// Registers the ground, attack and air rows of the per-kind table, with KindAIdleState as the hub.
// Each pair of source and event occurs once in it, so check the other rows of a source before
// adding one. Several sources are missing from a list on purpose, because another row gives them a
// different target for the same event.
void Head(Machine& machine) {
    // Closes the way back to the common table. The full round is KindADefaultState, 9 to
    // ActionState10_01, 0 to KindAIdleState, 9 to ActionState11_01, 0 to KindADefaultState.
    From<KindADefaultState, ActionState11_01>(machine, 0);
    // ActionState14_01 and KindARollState are not in this list, since their 0 goes to
    // KindADodgeEndState first. ActionState17_03 and ActionState20_02 are not either, as they end
    // on 41.
    From<KindAIdleState, ActionState10_01, KindAEventActionState, ActionState1_01, ActionState61_01,
         KindAOneShotActionState, ActionState3_01, KindALandState, KindADodgeEndState, KindAGuardState,
         KindAGuardHitState, KindAStaggerState, KindAFinishingBlowState, ActionState17_05, ActionState17_04,
         ActionState17_06, ActionState20_04, ActionState20_03, ActionState38_01, ActionState38_02, ActionState38_03,
         ActionState63_01, ActionState20_01, ActionState41_02, ActionState41_01, ActionState17_02,
         ActionState17_01>(machine, 0);
    // The opposite direction of event 9 in the common table, where it leads from KindADefaultState
    // to ActionState10_01.
    From<ActionState11_01, KindAIdleState, ActionState1_01, ActionState61_01>(machine, 9);
    // KindAIdleState has a row for 1 but none for 61, so ActionState61_01 is reached in two steps
    // from the hub: 1 to ActionState1_01, then 61. In the common table, KindADefaultState takes 61
    // directly.
    From<ActionState1_01, KindAIdleState, ActionState61_01, ActionState15_02>(machine, 1);
    // One full jump runs KindAIdleState, 12 to KindAJumpState, 0 to ActionState12_01, 16 to
    // KindALandState, 0 to KindAIdleState. KindAGuardState is not a source, so 12 has no row
    // there.
    From<KindAJumpState, KindAIdleState, ActionState1_01, ActionState61_01, ActionState15_02, ActionState14_01,
         KindARollState, ActionState17_05, ActionState17_04, ActionState17_06, ActionState20_04, ActionState20_03,
         ActionState38_01, ActionState38_02, ActionState38_03, ActionState63_01, ActionState20_01, ActionState17_02,
         ActionState17_01>(machine, 12);
    // From the hub, 13 leads to ActionState14_01; from a moving, attacking or guarding state the
    // same event leads to KindARollState further down.
    From<ActionState14_01, KindAIdleState>(machine, 13);
    From<KindAGuardState, KindAIdleState, ActionState1_01, ActionState61_01, ActionState15_02, KindADodgeEndState,
         KindAGuardHitState, KindAStaggerState, ActionState17_05, ActionState17_04, ActionState17_06, ActionState20_04,
         ActionState20_03, ActionState38_01, ActionState38_02, ActionState38_03, ActionState63_01, ActionState20_01,
         ActionState17_02, ActionState17_01>(machine, 64);
    // KindAGuardHitState is its own source, so a further 66 during the reaction enters it again
    // instead of finding no row.
    From<KindAGuardHitState, KindAIdleState, KindAGuardState, KindAGuardHitState>(machine, 66);
    // Starts a sequence whose remaining steps are in Tail: ActionState46_03, then on each 0
    // ActionState46_02, ActionState46_01 and KindAIdleState.
    From<ActionState46_03, KindAIdleState, KindAGuardState, KindAGuardHitState, ActionState17_05, ActionState17_04,
         ActionState17_06, ActionState20_04, ActionState20_03, ActionState38_01, ActionState38_02, ActionState38_03,
         ActionState63_01, ActionState20_01, ActionState17_02, ActionState17_01>(machine, 46);
    // First step of the attack chain on 17. ActionState61_01 is left out because its 17 leads to
    // ActionState63_01.
    From<ActionState17_05, KindAIdleState, ActionState1_01, ActionState15_02, ActionState14_01,
         KindARollState>(machine, 17);
    // Events 18, 19, 21 and 31 to 33 enter the later steps of the attack chains directly, and only
    // from the hub. Pressing on with 17 and 20 reaches the same states step by step.
    From<ActionState17_04, KindAIdleState>(machine, 18);
    From<ActionState17_06, KindAIdleState>(machine, 19);
    // First step of the chain on 20. As with 17, ActionState61_01 has its own target,
    // ActionState20_01.
    From<ActionState20_04, KindAIdleState, ActionState1_01, ActionState15_02, ActionState14_01,
         KindARollState>(machine, 20);
    From<ActionState20_03, KindAIdleState>(machine, 21);
    From<ActionState38_01, KindAIdleState>(machine, 31);
    From<ActionState38_02, KindAIdleState>(machine, 32);
    From<ActionState38_03, KindAIdleState>(machine, 33);
    From<KindAGuardCounterState, KindAIdleState, ActionState15_02, ActionState17_05, ActionState17_04,
         ActionState17_06, ActionState20_04, ActionState20_03, ActionState38_01, ActionState38_02, ActionState38_03,
         ActionState63_01, ActionState20_01, ActionState17_02, ActionState17_01>(machine, 63);
    From<ActionState15_02, KindAIdleState, KindAEventActionState, ActionState1_01, ActionState61_01,
         ActionState3_01>(machine, 15);
    From<KindAEventActionState, KindAIdleState, KindAEventActionState, ActionState1_01, ActionState61_01,
         ActionState15_02>(machine, 5);
    From<KindAOneShotActionState, KindAIdleState, ActionState1_01, ActionState61_01, ActionState15_02>(machine, 2);
    From<ActionState3_01, KindAIdleState, ActionState1_01, ActionState61_01, ActionState15_02>(machine, 3);
    // No attack state is a source: 68 is accepted only from the hub, the two movement states and
    // the two guard states.
    From<KindAFinishingBlowState, KindAIdleState, ActionState1_01, ActionState61_01, KindAGuardState,
         KindAGuardHitState>(machine, 68);
    // These two states answer 9 by going straight to the hub, without ActionState10_01 or
    // ActionState11_01 in between.
    From<KindAIdleState, KindAEventActionState, ActionState15_02>(machine, 9);
    // KindAEventActionState can be entered from the downed states with 5, and these two rows let
    // 73 and 75 put the character back into a downed pose without passing through a collapse
    // state. Its 0 would lead to KindAIdleState instead.
    From<KindADownedFrontState, KindAEventActionState>(machine, 73);
    From<KindADownedBackState, KindAEventActionState>(machine, 75);
    From<ActionState61_01, ActionState1_01, ActionState15_02, ActionState63_01>(machine, 61);
    // KindARollState is its own source, so a further 13 starts it again; ActionState14_01 also
    // goes over to it on 13, but stays with its own state on 14.
    From<KindARollState, ActionState1_01, ActionState61_01, ActionState15_02, ActionState14_01, KindARollState,
         KindAGuardState, ActionState17_05, ActionState17_04, ActionState17_06, ActionState20_04, ActionState20_03,
         ActionState38_01, ActionState38_02, ActionState38_03, ActionState63_01, ActionState20_01, ActionState17_02,
         ActionState17_01>(machine, 13);
    From<ActionState63_01, ActionState61_01>(machine, 17);
    From<ActionState20_01, ActionState61_01>(machine, 20);
    From<ActionState14_01, ActionState15_02, ActionState14_01, KindARollState, KindAGuardState, ActionState17_05,
         ActionState17_04, ActionState17_06, ActionState20_04, ActionState20_03, ActionState38_01, ActionState38_02,
         ActionState38_03, ActionState63_01, ActionState20_01, ActionState17_02, ActionState17_01>(machine, 14);
    // From here on the rows deal mostly with the states in the air. KindAAirTurnState and
    // ActionState12_01 lead to each other, on 12 and 15.
    From<ActionState12_01, KindAAirTurnState>(machine, 12);
    // In these states 42 is given ActionState42_01 as its target, not the
    // KindAHitReactionFrontState that the any-state table names for the same event. Event 43 is
    // split in the same way below.
    From<ActionState42_01, KindAAirTurnState, KindAJumpState, ActionState12_01, ActionState17_03,
         ActionState20_02>(machine, 42);
    From<ActionState17_03, KindAAirTurnState, KindAJumpState, ActionState12_01>(machine, 17);
    // 63 has no counter of its own in the air; it shares the target of 17.
    From<ActionState17_03, KindAAirTurnState, KindAJumpState, ActionState12_01>(machine, 63);
    From<ActionState20_02, KindAAirTurnState, KindAJumpState, ActionState12_01>(machine, 20);
    From<ActionState43_01, KindAAirTurnState, KindAJumpState, ActionState12_01, ActionState17_03,
         ActionState20_02>(machine, 43);
    From<ActionState12_01, KindAJumpState>(machine, 0);
    From<KindAAirTurnState, KindAJumpState, ActionState12_01>(machine, 15);
    From<KindALandState, ActionState12_01>(machine, 16);
    // The hub is reached from a dodge only through KindADodgeEndState, whose own rows are 0 and
    // 64. Until the dodge has ended, 64 has no row.
    From<KindADodgeEndState, ActionState14_01, KindARollState>(machine, 0);
    From<KindAStaggerState, KindAFinishingBlowState, ActionState17_05, ActionState17_04, ActionState17_06,
         ActionState20_04, ActionState20_03, ActionState38_01, ActionState38_02, ActionState38_03, ActionState63_01,
         ActionState20_01, ActionState17_02, ActionState17_01>(machine, 67);
    // Each step of the chain reads the next event by itself: 17 three times gives
    // ActionState17_05, ActionState17_04 and ActionState17_06. A 20 branches off to the state
    // paired with the step, so 17, 17, 20 ends in ActionState38_02. The third step has no row for
    // a further 17.
    From<ActionState17_04, ActionState17_05>(machine, 17);
    From<ActionState38_01, ActionState17_05>(machine, 20);
    From<ActionState17_06, ActionState17_04>(machine, 17);
    From<ActionState38_02, ActionState17_04>(machine, 20);
    From<ActionState38_03, ActionState17_06>(machine, 20);
    From<ActionState20_03, ActionState20_04>(machine, 20);
    // The attacks in the air have no row for 0. They stay until 41 brings the matching state,
    // whose 0 leads to the hub, or until a hit takes over.
    From<ActionState41_02, ActionState17_03>(machine, 41);
    From<ActionState41_01, ActionState20_02>(machine, 41);
}

// Registers the counter, hit, downed and revive rows. They come in front and back sequences that
// mirror each other, so a change to one usually has a counterpart in the other. It must run after
// Head and the block of the kind, since it asks whether one row is already there.
void Tail(Machine& machine) {
    From<KindAIdleState, KindAGuardCounterState, KindAHitReactionFrontState, KindAHitReactionBackState,
         ActionState51_03, ActionState51_01, KindARecoveryLandState, ActionState46_01, KindAReviveFrontState,
         KindAReviveBackState>(machine, 0);
    From<ActionState14_01, KindAGuardCounterState>(machine, 14);
    From<KindARollState, KindAGuardCounterState>(machine, 13);
    // The two hit reactions can be cut short by nearly the same events the hub accepts: 12, 64,
    // 63, 1, 13, 17 and 20 all have rows here, with the hub's own targets.
    From<KindAJumpState, KindAGuardCounterState, KindAHitReactionFrontState, KindAHitReactionBackState>(machine, 12);
    From<KindAGuardState, KindAGuardCounterState, KindAHitReactionFrontState, KindAHitReactionBackState>(machine, 64);
    From<KindAGuardCounterState, KindAGuardCounterState, KindAHitReactionFrontState,
         KindAHitReactionBackState>(machine, 63);
    From<ActionState1_01, KindAHitReactionFrontState, KindAHitReactionBackState>(machine, 1);
    From<ActionState14_01, KindAHitReactionFrontState, KindAHitReactionBackState>(machine, 13);
    From<ActionState17_05, KindAHitReactionFrontState, KindAHitReactionBackState>(machine, 17);
    From<ActionState20_04, KindAHitReactionFrontState, KindAHitReactionBackState>(machine, 20);
    // Out of a hit reaction 9 leads to ActionState10_01 and so back to KindAIdleState, whereas the
    // hub's own 9 leaves for KindADefaultState.
    From<ActionState10_01, KindAHitReactionFrontState, KindAHitReactionBackState, ActionState51_03,
         ActionState51_01>(machine, 9);
    From<ActionState52_01, KindAHitReactionFrontState>(machine, 51);
    From<ActionState53_01, KindAHitReactionBackState>(machine, 51);
    // The variant's own table leads its front knock-back into the timed loop; that row, registered
    // first, stays.
    if (!HasTransition<KindAKnockbackFrontState>(machine, 0)) From<ActionState54_02, KindAKnockbackFrontState>(machine, 0);
    // The front sequence without further hits is KindALaunchFrontState, 0 to ActionState54_02, 0
    // to ActionState51_03, 0 to KindAIdleState. The back sequence uses ActionState54_01 and
    // ActionState51_01.
    From<ActionState54_02, KindALaunchFrontState, ActionState52_01, ActionState51_04>(machine, 0);
    // ActionState42_01 and ActionState43_01 accept both 42 and 43, each including its own event,
    // so repeated hits keep switching or restarting them without leaving the sequence.
    From<ActionState42_01, KindAKnockbackFrontState, KindAKnockbackBackState, KindALaunchFrontState,
         KindALaunchBackState, ActionState42_01, ActionState43_01>(machine, 42);
    From<ActionState43_01, KindAKnockbackFrontState, KindAKnockbackBackState, KindALaunchFrontState,
         KindALaunchBackState, ActionState42_01, ActionState43_01>(machine, 43);
    // Both 73 and 75 lead to the same state here: the state the character is in decides the side,
    // not the event. The front states collapse onto the back, so KindAKnockbackFrontState with 73
    // ends in KindADownedBackState.
    From<KindAAirCollapseBackState, KindAKnockbackFrontState, KindALaunchFrontState, ActionState54_02,
         ActionState51_04>(machine, 73);
    From<KindAAirCollapseBackState, KindAKnockbackFrontState, KindALaunchFrontState, ActionState54_02,
         ActionState51_04>(machine, 75);
    // Event 69 breaks out of a knock-back or launch: KindARecoveryLandState returns to the hub on
    // 0, skipping the lying states.
    From<KindARecoveryLandState, KindAKnockbackFrontState, KindAKnockbackBackState, KindALaunchFrontState,
         KindALaunchBackState, ActionState42_01, ActionState43_01>(machine, 69);
    From<ActionState54_01, KindAKnockbackBackState, KindALaunchBackState, ActionState53_01, ActionState51_02>(machine,
         0);
    // The mirror of the rows above, back states to the front collapse. ActionState42_01 and
    // ActionState43_01 are both listed here, so their collapse ends in KindADownedFrontState
    // whichever of the two was active.
    From<KindAAirCollapseFrontState, KindAKnockbackBackState, KindALaunchBackState, ActionState54_01, ActionState51_02,
         ActionState42_01, ActionState43_01>(machine, 73);
    From<KindAAirCollapseFrontState, KindAKnockbackBackState, KindALaunchBackState, ActionState54_01, ActionState51_02,
         ActionState42_01, ActionState43_01>(machine, 75);
    From<ActionState51_03, ActionState54_02>(machine, 0);
    // A hit while lying enters ActionState51_04, and its 0 returns to ActionState54_02, so being
    // hit does not lead towards getting up by itself. All four events 42, 43, 52 and 53 are
    // treated alike.
    From<ActionState51_04, ActionState54_02, ActionState51_04>(machine, 42);
    From<ActionState51_04, ActionState54_02, ActionState51_04>(machine, 43);
    From<ActionState51_04, ActionState54_02, ActionState51_04>(machine, 52);
    From<ActionState51_04, ActionState54_02, ActionState51_04>(machine, 53);
    // An attack event while lying gives an attack out of that pose, for 17 and 20 alike;
    // ActionState17_02 then ends at the hub on 0.
    From<ActionState17_02, ActionState54_02>(machine, 17);
    From<ActionState17_02, ActionState54_02>(machine, 20);
    From<ActionState51_03, ActionState51_04, ActionState51_02>(machine, 51);
    From<ActionState51_01, ActionState54_01>(machine, 0);
    From<ActionState51_02, ActionState54_01, ActionState51_02>(machine, 42);
    From<ActionState51_02, ActionState54_01, ActionState51_02>(machine, 43);
    From<ActionState51_02, ActionState54_01, ActionState51_02>(machine, 52);
    From<ActionState51_02, ActionState54_01, ActionState51_02>(machine, 53);
    From<ActionState17_01, ActionState54_01>(machine, 17);
    From<ActionState17_01, ActionState54_01>(machine, 20);
    // ActionState42_01 has no row for 0, so it moves on to the lying state only with 55 or 51.
    // ActionState43_01 does the same with 56 or 51.
    From<ActionState54_02, ActionState42_01>(machine, 55);
    From<ActionState54_02, ActionState42_01>(machine, 51);
    From<ActionState54_01, ActionState43_01>(machine, 56);
    From<ActionState54_01, ActionState43_01>(machine, 51);
    From<ActionState46_02, ActionState46_03>(machine, 0);
    From<ActionState46_01, ActionState46_02>(machine, 0);
    // Both collapse states of a side end in the same lying state, on the ground or in the air.
    // From there no row reacts to 0, so the character stays down until 5, 60, 71, 78 or an
    // any-state event.
    From<KindADownedFrontState, KindACollapseFrontState, KindAAirCollapseFrontState>(machine, 0);
    From<KindAEventActionState, KindADownedFrontState, KindADownedBackState>(machine, 5);
    // Leads over into the common table: KindADownSwitchInFrontState, 0 to KindAGetUpFrontState, 0
    // to KindADefaultState. A revival with 78 stays in this table and ends at KindAIdleState.
    From<KindADownSwitchInFrontState, KindADownedFrontState>(machine, 60);
    From<KindADownedFrontState, KindADownedFrontState>(machine, 71);
    From<KindAReviveFrontState, KindADownedFrontState>(machine, 78);
    From<KindADownedBackState, KindACollapseBackState, KindAAirCollapseBackState>(machine, 0);
    From<KindADownSwitchInBackState, KindADownedBackState>(machine, 60);
    From<KindADownedBackState, KindADownedBackState>(machine, 71);
    From<KindAReviveBackState, KindADownedBackState>(machine, 78);
}

}  // namespace

// Registers the rows around KindADefaultState. No state is a source both here and in the per-kind
// table, so the two cannot give one state two targets for an event. They meet only through
// targets, such as ActionState10_01, ActionState11_01, KindAIdleState and the downed states.
void KindACharacter::CommonTransitions(Machine& machine) {
    // KindASprintState is a source, so 1 brings a sprint back down to KindAMoveState, just as 61
    // raises a move to KindASprintState.
    From<KindAMoveState, KindADefaultState, KindASprintState, KindAState_ax43127, KindAJumpLandState,
         KindACommonAirAttackState, KindACommonLandState>(machine, 1);
    From<KindASprintState, KindADefaultState, KindAMoveState, KindAState_ax43127>(machine, 61);
    // The jump of this table runs KindAJumpTakeoffState, 0 to KindAState_a8, 16 to
    // KindAJumpLandState, 0 to KindADefaultState. The landing already accepts 1, 17 and 20, so it
    // need not play to its end.
    From<KindAJumpTakeoffState, KindADefaultState, KindAMoveState, KindASprintState, KindAState_ax43127>(machine, 12);
    // 17 and 20 share one attack here, and KindAGroundAttackState is not its own source: there is
    // no chain, and a second attack has to wait for the return to KindADefaultState.
    // KindASprintState is left out because it has other targets for both events.
    From<KindAGroundAttackState, KindADefaultState, KindAMoveState, KindAState_ax43127, KindAJumpLandState>(machine,
         17);
    From<KindAGroundAttackState, KindADefaultState, KindAMoveState, KindAState_ax43127, KindAJumpLandState>(machine,
         20);
    From<KindAGroundAttackState, KindADefaultState, KindAMoveState, KindAState_ax43127>(machine, 63);
    // The way into the per-kind table. It is open only from these three states, so an attack or a
    // landing has to finish first.
    From<ActionState10_01, KindADefaultState, KindAMoveState, KindASprintState>(machine, 9);
    From<KindASwitchWaitPoseState, KindADefaultState, KindAMoveState, KindASprintState, KindAGroundAttackState,
         KindAMainSwitchOutState, KindASecondSwitchOutState, KindAUnlinkedPoseState>(machine, 58);
    // The timed loop runs KindATimedLoopStartState, KindATimedLoopState, KindATimedLoopEndState
    // and KindADefaultState, one step on each 0. A new 51 during the loop goes back to its start
    // state.
    From<KindATimedLoopStartState, KindADefaultState, KindAOverrideClipState, KindAMoveState, KindASprintState,
         KindATimedLoopState>(machine, 51);
    From<KindAItemActionState, KindADefaultState, KindAMoveState, KindASprintState>(machine, 2);
    From<KindAState_ax43127, KindADefaultState, KindAState_a155, KindAMoveState, KindASprintState>(machine, 15);
    From<KindAOverrideClipState, KindADefaultState, KindAOverrideClipState, KindAMoveState, KindASprintState>(machine,
         5);
    From<KindAState_a155, KindADefaultState, KindAMoveState, KindASprintState, KindAState_ax43127>(machine, 3);
    From<KindADefaultState, KindAOverrideClipState, KindAState_a155, KindAMoveState, KindASprintState,
         KindAState_ax43127, KindAItemActionState, KindAJumpLandState, KindAGroundAttackState,
         KindACommonAirAttackState, KindACommonLandState, KindATimedLoopEndState, KindAGetUpBackState,
         KindAGetUpFrontState>(machine, 0);
    // The counterpart of the KindAEventActionState rows in Head: here too 9, 73 and 75 choose
    // where an event's clip leaves the character, in the per-kind hub or lying down, while 0
    // returns to KindADefaultState.
    From<KindAIdleState, KindAOverrideClipState>(machine, 9);
    From<KindADownedFrontState, KindAOverrideClipState>(machine, 73);
    From<KindADownedBackState, KindAOverrideClipState>(machine, 75);
    // Despite its name, the target is entered here from KindASprintState. It has rows for 0 and 1,
    // so a move can follow it directly.
    From<KindACommonAirAttackState, KindASprintState>(machine, 17);
    From<KindACommonAirAttackState, KindASprintState>(machine, 20);
    From<KindAState_a8, HeightGatedTurnState>(machine, 12);
    // In the air, 17, 20 and 63 all give the same attack. It has no row for 0 and ends with 16 in
    // KindACommonLandState.
    From<KindAAirAttackState, HeightGatedTurnState, KindAJumpTakeoffState, KindAState_a8>(machine, 17);
    From<KindAAirAttackState, HeightGatedTurnState, KindAJumpTakeoffState, KindAState_a8>(machine, 20);
    From<KindAAirAttackState, HeightGatedTurnState, KindAJumpTakeoffState, KindAState_a8>(machine, 63);
    From<KindAState_a8, KindAJumpTakeoffState>(machine, 0);
    From<HeightGatedTurnState, KindAJumpTakeoffState, KindAState_a8>(machine, 15);
    From<KindAJumpLandState, KindAState_a8>(machine, 16);
    From<KindACommonLandState, KindAAirAttackState>(machine, 16);
    // 71 and 60 switch back and forth between the in and out states, so a switch can be reversed
    // midway. Left alone, the in state ends through KindATimedLoopEndState on 0, and the out state
    // goes into KindATimedLoopState.
    From<KindAMainSwitchOutState, KindAMainSwitchInState>(machine, 71);
    From<KindATimedLoopEndState, KindAMainSwitchInState, KindASecondSwitchInState, KindAUnlinkedPoseState,
         KindATimedLoopState>(machine, 0);
    From<KindATimedLoopState, KindAMainSwitchOutState, KindASecondSwitchOutState, KindATimedLoopStartState>(machine, 0);
    From<KindAUnlinkedPoseState, KindAMainSwitchOutState, KindASecondSwitchOutState, KindASwitchWaitPoseState>(machine,
         59);
    From<KindAMainSwitchInState, KindAMainSwitchOutState, KindAOverrideClipState, KindAUnlinkedPoseState,
         KindATimedLoopStartState, KindATimedLoopState>(machine, 60);
    From<KindASecondSwitchOutState, KindASecondSwitchInState>(machine, 71);
    From<KindAPoseHoldDState, KindASecondSwitchOutState>(machine, 57);
    From<KindASecondSwitchInState, KindASecondSwitchOutState>(machine, 60);
    // The same pair of events works for a lying character, one pair of states per side. 77
    // completes the way out by returning to the downed state, and 0 completes the way in by
    // getting up.
    From<KindADownSwitchOutFrontState, KindADownSwitchInFrontState>(machine, 71);
    From<KindAGetUpFrontState, KindADownSwitchInFrontState>(machine, 0);
    From<KindADownedFrontState, KindADownSwitchOutFrontState>(machine, 77);
    From<KindADownSwitchInFrontState, KindADownSwitchOutFrontState>(machine, 60);
    From<KindADownSwitchOutBackState, KindADownSwitchInBackState>(machine, 71);
    From<KindAGetUpBackState, KindADownSwitchInBackState>(machine, 0);
    From<KindADownedBackState, KindADownSwitchOutBackState>(machine, 77);
    From<KindADownSwitchInBackState, KindADownSwitchOutBackState>(machine, 60);
    From<KindADefaultState, KindASwitchWaitPoseState, KindATimedLoopStartState>(machine, 71);
    // The state is its own target, so 71 enters it again rather than leaving it;
    // KindATimedLoopState below behaves alike.
    From<KindAUnlinkedPoseState, KindAUnlinkedPoseState>(machine, 71);
    From<KindATimedLoopState, KindATimedLoopState>(machine, 71);
    // Getting up can go through ActionState11_01 on 9, which reaches KindADefaultState with its 0,
    // the same end as the plain 0 of these states.
    From<ActionState11_01, KindAGetUpBackState, KindAGetUpFrontState>(machine, 9);
}

// Used by kinds 3, 11 and 17. Like the four methods after it, it reads the variant itself and
// registers both the way in and the ways out, so the block of a kind must call just one of them.
void KindACharacter::AddSpecialTransitions29a(Machine& machine) {
    GroupPart<ActionState29_01>(machine, ConfigNumber(), true);
}
// Used by kinds 5, 13, 16 and 20. This is the one special state without a row for 46.
void KindACharacter::AddSpecialTransitions29b(Machine& machine) {
    GroupPart<ActionState29_02>(machine, ConfigNumber(), false);
}
// Used by kinds 1, 18 and 19.
void KindACharacter::AddSpecialTransitions29e(Machine& machine) {
    GroupPart<ActionState29_05>(machine, ConfigNumber(), true);
}
// Used by kinds 4, 9, 12 and 15.
void KindACharacter::AddSpecialTransitions29f(Machine& machine) {
    GroupPart<ActionState29_06>(machine, ConfigNumber(), true);
}
// Used by kinds 2, 10, 14 and 21.
void KindACharacter::AddSpecialTransitions29g(Machine& machine) {
    GroupPart<ActionState29_07>(machine, ConfigNumber(), true);
}

// Builds the table as Head, block, Tail. For kind 3 in variant 5, for example, the block gives 30
// to ActionState29_01, 22 to 24 to ActionState22_03, ActionState23_03 and ActionState24_03, and 29
// to ActionState25_01.
void KindACharacter::BuildTransitions(Machine& machine) {
    Head(machine);
    // The special part reads ConfigNumber() again while the other helpers get v, so the number has
    // to stay the same during the set-up. Otherwise 29 could end up with two targets or with none.
    const int32_t v = ConfigNumber();
    switch (KindCode) {
        case 1:
            AddSpecialTransitions29e(machine);
            ChainPart<ActionState22_08, ActionState23_07, ActionState24_08>(machine, v);
            break;
        case 2:
            AddSpecialTransitions29g(machine);
            ChainPart<ActionState22_16, ActionState23_16, ActionState24_15>(machine, v);
            // Kinds 2, 3 and 4 are the ones with a state for variant 5. For the other kinds,
            // variant 5 leaves 29 without a row.
            Variant5Part<ActionState25_03>(machine, v);
            break;
        case 3:
            AddSpecialTransitions29a(machine);
            ChainPart<ActionState22_03, ActionState23_03, ActionState24_03>(machine, v);
            Variant5Part<ActionState25_01>(machine, v);
            break;
        case 4:
            AddSpecialTransitions29f(machine);
            ChainPart<ActionState22_15, ActionState23_15, ActionState24_14>(machine, v);
            Variant5Part<ActionState25_02>(machine, v);
            break;
        case 5:
            AddSpecialTransitions29b(machine);
            ChainPart<ActionState22_04, ActionState23_04, ActionState24_04>(machine, v);
            break;
        case 9:
            AddSpecialTransitions29f(machine);
            ChainPart<ActionState22_02, ActionState23_02, ActionState24_02>(machine, v);
            ExtraPart<ActionState26_02>(machine, 26);
            break;
        case 10:
            AddSpecialTransitions29g(machine);
            ChainPart<ActionState22_01, ActionState23_01, ActionState24_01>(machine, v);
            ExtraPart<ActionState26_01>(machine, 26);
            ExtraPart<ActionState27_01>(machine, 27);
            break;
        case 11:
            AddSpecialTransitions29a(machine);
            ChainPart<ActionState22_09, ActionState23_08, ActionState24_09>(machine, v);
            // Supplies the entry and the short exits of the first state; the row for a second 26
            // comes on top. The sequence 26, 26, 26 runs ActionState26_04, ActionState26_05 and
            // ActionState26_05 again.
            ExtraPart<ActionState26_04>(machine, 26);
            // A second 26 goes on to the follow-up, each further one enters it again.
            From<ActionState26_05, ActionState26_04, ActionState26_05>(machine, 26);
            ShortExits<ActionState26_05>(machine);
            break;
        case 12:
            AddSpecialTransitions29f(machine);
            // The third state, entered with 24, is ActionState23_12. The number in a state's name
            // does not have to match its event, so go by the position in the argument list.
            ChainPart<ActionState22_12, ActionState23_11, ActionState23_12>(machine, v);
            ExtraPart<ActionState26_07>(machine, 26);
            break;
        case 13:
            AddSpecialTransitions29b(machine);
            ChainPart<ActionState22_17, ActionState23_17, ActionState24_16>(machine, v);
            ExtraPart<ActionState26_10>(machine, 26);
            ExtraPart<ActionState27_03>(machine, 27);
            ExtraPart<ActionState28_01>(machine, 28);
            break;
        case 14:
            AddSpecialTransitions29g(machine);
            ChainPart<ActionState22_18, ActionState23_18, ActionState24_17>(machine, v);
            break;
        case 15:
            AddSpecialTransitions29f(machine);
            ChainPart<ActionState22_07, ActionState23_06, ActionState24_07>(machine, v);
            break;
        case 16:
            AddSpecialTransitions29b(machine);
            ChainPart<ActionState22_13, ActionState23_13, ActionState24_12>(machine, v);
            ExtraPart<ActionState26_08>(machine, 26);
            break;
        case 17:
            AddSpecialTransitions29a(machine);
            ChainPart<ActionState22_06, ActionState23_05, ActionState24_06>(machine, v);
            break;
        case 18:
            AddSpecialTransitions29e(machine);
            ChainPart<ActionState22_11, ActionState23_10, ActionState24_11>(machine, v);
            ExtraPart<ActionState26_06>(machine, 26);
            break;
        case 19:
            AddSpecialTransitions29e(machine);
            // Here 23 enters ActionState29_04, and 28 below enters ActionState29_03. Both get the
            // rows of the helper that registers them, not those of a special state.
            ChainPart<ActionState22_05, ActionState29_04, ActionState24_05>(machine, v);
            ExtraPart<ActionState26_03>(machine, 26);
            ExtraPart<ActionState27_02>(machine, 27);
            ExtraPart<ActionState29_03>(machine, 28);
            break;
        case 20:
            AddSpecialTransitions29b(machine);
            ChainPart<ActionState22_14, ActionState23_14, ActionState24_13>(machine, v);
            ExtraPart<ActionState26_09>(machine, 26);
            break;
        case 21:
            AddSpecialTransitions29g(machine);
            ChainPart<ActionState22_10, ActionState23_09, ActionState24_10>(machine, v);
            break;
        default:
            // A kind without a block still gets Head and Tail, so it moves, attacks and reacts to
            // hits, but events 22 to 24 and 26 to 30 have no rows.
            break;
    }
    Tail(machine);
}

// Expects both tables to be in place already. It adds the rows that need no source state,
// initialises the states and then picks exactly one start state, by the first condition that
// holds.
void KindACharacter::FinishStateMachine(Machine& machine, bool restored) {
    // The events come in pairs, the first for the front state and the second for the back one: 42
    // and 43, 52 and 53, 47 and 48, 49 and 50.
    machine.AddAnyTransition<KindAHitReactionFrontState>(ToEvent(42));
    machine.AddAnyTransition<KindAHitReactionBackState>(ToEvent(43));
    machine.AddAnyTransition<ActionState52_01>(ToEvent(52));
    machine.AddAnyTransition<ActionState53_01>(ToEvent(53));
    machine.AddAnyTransition<KindAKnockbackFrontState>(ToEvent(47));
    machine.AddAnyTransition<KindAKnockbackBackState>(ToEvent(48));
    machine.AddAnyTransition<KindALaunchFrontState>(ToEvent(49));
    machine.AddAnyTransition<KindALaunchBackState>(ToEvent(50));
    // The collapse events are numbered differently: 73 and 75 are the front and back states on the
    // ground, 74 and 76 those in the air. Several states have their own rows for 73 and 75 in the
    // tables above.
    machine.AddAnyTransition<KindACollapseFrontState>(ToEvent(73));
    machine.AddAnyTransition<KindACollapseBackState>(ToEvent(75));
    machine.AddAnyTransition<KindAAirCollapseFrontState>(ToEvent(74));
    machine.AddAnyTransition<KindAAirCollapseBackState>(ToEvent(76));
    // Comes after the last transition and before a start state is chosen, so every state the rows
    // name is known by then.
    machine.InitializeStates();

    const engine::Ref<CharacterStatusRegistry> registry = CharacterStatusRegistry::Instance();
    // Checked before any of the branches, so a missing registry stops the set-up even for a
    // character with SelectableAtStart, whose start state does not need a status. No start state
    // has been set at this point.
    if (!registry) throw engine::NullReferenceException("There is no character status registry.");
    std::shared_ptr<CharacterStatus> status;
    // Comes first, so neither the character's id nor its status is read for such a body.
    if (SelectableAtStart) {
        // A body lying ready to be taken: the take-over (60) starts from the downed pose.
        machine.SetStartState<KindADownedFrontState>();
    } else if (!registry->TryGetStatus(CharacterId(), status)) {
        // Without a status the restored flag has no effect: a restored character with no entry
        // still starts in KindADefaultState. The branches below may use status only because the
        // lookup succeeded here.
        machine.SetStartState<KindADefaultState>();
    } else if (status->KeepsPosition) {
        // Kept lying where it was downed until the day changes.
        SetSelectable(true);
        // KeepsPosition is tested before restored and ScriptFlag, so a downed character stays down
        // after a restore as well. It always lies in the front pose, whichever side it fell on.
        machine.SetStartState<KindADownedFrontState>();
    } else if (restored || status->ScriptFlag) {
        // Starts directly in the hub of the per-kind table, without going through
        // ActionState10_01. Either flag is enough.
        machine.SetStartState<KindAIdleState>();
    } else {
        // A known status with none of the three flags set starts like a character without one, in
        // the hub of the common table.
        machine.SetStartState<KindADefaultState>();
    }
}

}  // namespace orvane
