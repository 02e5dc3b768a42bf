// The transition tables of the kind-C machine.
#include "states/kindc/KindCCharacter.h"

#include "character/CharacterEvent.h"
#include "foundation/character/CharacterComponent.h"
#include "gameplay/status/CharacterStatus.h"
#include "gameplay/status/CharacterStatusRegistry.h"

#include "engine/core/Exceptions.h"

#include <cstdint>
#include <memory>

#include "states/kindc/hits/KindCAirCollapseState.h"
#include "states/kindc/hits/KindCAirHitState.h"
#include "states/kindc/ground/KindCAirborneState.h"
#include "states/kindc/hits/KindCCollapseState.h"
#include "states/kindc/downed/KindCDownedState.h"
#include "states/kindc/defence/KindCFinishingBlowState.h"
#include "states/kindc/downed/KindCGetUpState.h"
#include "states/kindc/defence/KindCGuardState.h"
#include "states/kindc/defence/KindCGuardHitState.h"
#include "states/kindc/hits/KindCHitReactionState.h"
#include "states/kindc/attacks/KindCHoldReactionEndState.h"
#include "states/kindc/attacks/KindCHoldReactionLoopState.h"
#include "states/kindc/attacks/KindCHoldReactionStartState.h"
#include "states/kindc/ground/KindCItemActionState.h"
#include "states/kindc/ground/KindCJumpState.h"
#include "states/kindc/downed/KindCKnockdownState.h"
#include "states/kindc/hits/KindCKnockdownFallState.h"
#include "states/kindc/downed/KindCKnockdownHitState.h"
#include "states/kindc/ground/KindCLandState.h"
#include "states/kindc/attacks/KindCLeapAttackState.h"
#include "states/kindc/ground/KindCMainAirborneState.h"
#include "states/kindc/ground/KindCMainIdleState.h"
#include "states/kindc/ground/KindCMainItemActionState.h"
#include "states/kindc/ground/KindCMainJumpState.h"
#include "states/kindc/ground/KindCMainLandState.h"
#include "states/kindc/ground/KindCMainMoveState.h"
#include "states/kindc/ground/KindCMainOverrideClipState.h"
#include "states/kindc/ground/KindCMainSprintState.h"
#include "states/kindc/ground/KindCOverrideClipState.h"
#include "states/kindc/attacks/KindCSecondAttackState.h"
#include "states/kindc/ground/KindCSecondIdleState.h"
#include "states/kindc/ground/KindCSecondMoveState.h"
#include "states/kindc/ground/KindCSprintState.h"
#include "states/kindc/attacks/KindCSprintAttackState.h"
#include "states/kindc/attacks/KindCSprintLeapAttackState.h"
#include "states/kindc/defence/KindCStaggerState.h"
#include "states/kindc/switch/KindCSwitchInState.h"
#include "states/kindc/switch/KindCSwitchOutState.h"
#include "states/kindc/switch/KindCSwitchOutAltState.h"
#include "states/kindc/switch/KindCSwitchWaitState.h"
#include "states/kindc/switch/KindCTimedLoopState.h"
#include "states/kindc/switch/KindCTimedLoopEndState.h"
#include "states/kindc/switch/KindCTimedLoopStartState.h"
#include "states/kindc/switch/KindCUnlinkedState.h"

namespace orvane {

// Builds the transition graph of the kind-C machine, in which each entry says which state an event
// leads to from a given state. One table covers the second-mode states with the timed loop and the
// switch states, the other the main-mode states with guard, attacks, hits and knockdowns. The last
// method adds entries that name no source state, initializes the machine and picks the start state
// from the character's status. The same event number can lead to quite different places depending
// on the current state, so an entry has to be read together with its source. Event 0 commonly
// marks that a state has run its course.
void KindCCharacter::RegisterSecondTable(Machine& machine) {
    machine.AddTransition<KindCSecondIdleState, KindCSecondMoveState>(ToEvent(1));
    // Event 51 starts the timed loop from idle, move, sprint and the override clip. In the main
    // table the same number leads from the hit reaction to the knockdown fall.
    machine.AddTransition<KindCSecondIdleState, KindCTimedLoopStartState>(ToEvent(51));
    machine.AddTransition<KindCSecondIdleState, KindCJumpState>(ToEvent(12));
    machine.AddTransition<KindCSecondIdleState, KindCItemActionState>(ToEvent(2));
    // Events 17, 20 and 63 share one target here, so the state entered does not by itself tell
    // which of the three was sent. The sprint maps the same three to its own attack.
    machine.AddTransition<KindCSecondIdleState, KindCSecondAttackState>(ToEvent(17));
    machine.AddTransition<KindCSecondIdleState, KindCSecondAttackState>(ToEvent(20));
    machine.AddTransition<KindCSecondIdleState, KindCSecondAttackState>(ToEvent(63));
    // Event 9 is the direct crossing between the two modes and is wired from idle to idle alone. A
    // moving character has to take event 0 to idle first, then 9.
    machine.AddTransition<KindCSecondIdleState, KindCMainIdleState>(ToEvent(9));
    // The wait for the switch can be entered from idle and move, but the sprint has no entry for
    // 58.
    machine.AddTransition<KindCSecondIdleState, KindCSwitchWaitState>(ToEvent(58));
    machine.AddTransition<KindCSecondIdleState, KindCOverrideClipState>(ToEvent(5));
    machine.AddTransition<KindCSecondMoveState, KindCSecondIdleState>(ToEvent(0));
    machine.AddTransition<KindCSecondMoveState, KindCSprintState>(ToEvent(61));
    machine.AddTransition<KindCSecondMoveState, KindCJumpState>(ToEvent(12));
    machine.AddTransition<KindCSecondMoveState, KindCSecondAttackState>(ToEvent(17));
    machine.AddTransition<KindCSecondMoveState, KindCSecondAttackState>(ToEvent(20));
    machine.AddTransition<KindCSecondMoveState, KindCSecondAttackState>(ToEvent(63));
    machine.AddTransition<KindCSecondMoveState, KindCSwitchWaitState>(ToEvent(58));
    machine.AddTransition<KindCSecondMoveState, KindCOverrideClipState>(ToEvent(5));
    machine.AddTransition<KindCSecondMoveState, KindCTimedLoopStartState>(ToEvent(51));
    machine.AddTransition<KindCSecondMoveState, KindCItemActionState>(ToEvent(2));
    // The sprint has no entry for event 0, so it steps down through the move state: 1 leads to
    // move, then 0 to idle.
    machine.AddTransition<KindCSprintState, KindCSecondMoveState>(ToEvent(1));
    machine.AddTransition<KindCSprintState, KindCJumpState>(ToEvent(12));
    machine.AddTransition<KindCSprintState, KindCSprintAttackState>(ToEvent(17));
    machine.AddTransition<KindCSprintState, KindCSprintAttackState>(ToEvent(20));
    machine.AddTransition<KindCSprintState, KindCSprintAttackState>(ToEvent(63));
    machine.AddTransition<KindCSprintState, KindCOverrideClipState>(ToEvent(5));
    machine.AddTransition<KindCSprintState, KindCTimedLoopStartState>(ToEvent(51));
    machine.AddTransition<KindCSprintState, KindCItemActionState>(ToEvent(2));
    machine.AddTransition<KindCItemActionState, KindCSecondIdleState>(ToEvent(0));
    machine.AddTransition<KindCOverrideClipState, KindCSecondIdleState>(ToEvent(0));
    machine.AddTransition<KindCOverrideClipState, KindCTimedLoopStartState>(ToEvent(51));
    // The state leads to itself so that a further event 5 is accepted while a clip is running.
    // Without this entry no table here would give that event a target.
    machine.AddTransition<KindCOverrideClipState, KindCOverrideClipState>(ToEvent(5));
    // The jump runs as a chain: 0 from jump to airborne, 16 from airborne to land, then 0 to idle
    // or 1 to move. Airborne has no entry for 12 or for the attack events, so neither a second
    // jump nor an attack starts in the air.
    machine.AddTransition<KindCJumpState, KindCAirborneState>(ToEvent(0));
    machine.AddTransition<KindCAirborneState, KindCLandState>(ToEvent(16));
    machine.AddTransition<KindCLandState, KindCSecondIdleState>(ToEvent(0));
    machine.AddTransition<KindCLandState, KindCSecondMoveState>(ToEvent(1));
    // The attack ends in idle even when it began from move, and walking on takes a further event
    // 1.
    machine.AddTransition<KindCSecondAttackState, KindCSecondIdleState>(ToEvent(0));
    // This attack returns to the sprint, not to idle. For example, 61 leads from move to sprint,
    // 17 to the attack, 0 back to sprint and 1 back to move.
    machine.AddTransition<KindCSprintAttackState, KindCSprintState>(ToEvent(0));
    // The timed loop passes through start, loop and end on one event 0 each, then reaches idle.
    // Event 60 breaks out to the switch-in from the start and the loop, but not from the end.
    machine.AddTransition<KindCTimedLoopStartState, KindCTimedLoopState>(ToEvent(0));
    machine.AddTransition<KindCTimedLoopStartState, KindCSwitchInState>(ToEvent(60));
    machine.AddTransition<KindCTimedLoopState, KindCSwitchInState>(ToEvent(60));
    machine.AddTransition<KindCTimedLoopState, KindCTimedLoopEndState>(ToEvent(0));
    // Event 71 keeps the loop in its own state, while 0 is what moves it on to the end.
    machine.AddTransition<KindCTimedLoopState, KindCTimedLoopState>(ToEvent(71));
    machine.AddTransition<KindCTimedLoopEndState, KindCSecondIdleState>(ToEvent(0));
    // Here 71 moves on to the switch-out, and 0 leaves by way of the timed loop's end, so idle is
    // still one more event 0 away.
    machine.AddTransition<KindCSwitchInState, KindCSwitchOutState>(ToEvent(71));
    machine.AddTransition<KindCSwitchInState, KindCTimedLoopEndState>(ToEvent(0));
    // Event 0 falls back into the timed loop instead of idle. The other exits are chosen by
    // number: 58 wait, 59 unlinked, 60 switch in again, 77 downed.
    machine.AddTransition<KindCSwitchOutState, KindCTimedLoopState>(ToEvent(0));
    machine.AddTransition<KindCSwitchOutState, KindCSwitchWaitState>(ToEvent(58));
    machine.AddTransition<KindCSwitchOutState, KindCUnlinkedState>(ToEvent(59));
    machine.AddTransition<KindCSwitchOutState, KindCSwitchInState>(ToEvent(60));
    machine.AddTransition<KindCSwitchOutState, KindCDownedState>(ToEvent(77));
    // In this state 71 ends the wait and returns to idle, unlike in the loop, unlinked and downed
    // states, where it leads back to the same state. There is no entry for 0 here.
    machine.AddTransition<KindCSwitchWaitState, KindCSecondIdleState>(ToEvent(71));
    machine.AddTransition<KindCSwitchWaitState, KindCUnlinkedState>(ToEvent(59));
    // Events 58 and 59 move back and forth between waiting and unlinked. Event 0 leaves through
    // the timed loop's end, so the path to idle takes two of them.
    machine.AddTransition<KindCUnlinkedState, KindCTimedLoopEndState>(ToEvent(0));
    machine.AddTransition<KindCUnlinkedState, KindCSwitchWaitState>(ToEvent(58));
    machine.AddTransition<KindCUnlinkedState, KindCUnlinkedState>(ToEvent(71));
    machine.AddTransition<KindCUnlinkedState, KindCSwitchInState>(ToEvent(60));
}

void KindCCharacter::RegisterMainTable(Machine& machine) {
    // The way back to the second mode. This table has no entry for 58, and 51 appears in it only
    // under the hit reaction, so the timed loop and the switch wait are reached by taking event 9
    // first.
    machine.AddTransition<KindCMainIdleState, KindCSecondIdleState>(ToEvent(9));
    machine.AddTransition<KindCMainIdleState, KindCMainMoveState>(ToEvent(1));
    // Whichever of the three attack events arrives, the state entered reports id 17.
    machine.AddTransition<KindCMainIdleState, KindCLeapAttackState>(ToEvent(17));
    machine.AddTransition<KindCMainIdleState, KindCLeapAttackState>(ToEvent(20));
    machine.AddTransition<KindCMainIdleState, KindCLeapAttackState>(ToEvent(63));
    machine.AddTransition<KindCMainIdleState, KindCMainJumpState>(ToEvent(12));
    machine.AddTransition<KindCMainIdleState, KindCMainOverrideClipState>(ToEvent(5));
    machine.AddTransition<KindCMainIdleState, KindCMainItemActionState>(ToEvent(2));
    machine.AddTransition<KindCMainIdleState, KindCGuardState>(ToEvent(64));
    machine.AddTransition<KindCMainIdleState, KindCFinishingBlowState>(ToEvent(68));
    machine.AddTransition<KindCMainMoveState, KindCMainIdleState>(ToEvent(0));
    machine.AddTransition<KindCMainMoveState, KindCMainSprintState>(ToEvent(61));
    machine.AddTransition<KindCMainMoveState, KindCLeapAttackState>(ToEvent(17));
    machine.AddTransition<KindCMainMoveState, KindCLeapAttackState>(ToEvent(20));
    machine.AddTransition<KindCMainMoveState, KindCLeapAttackState>(ToEvent(63));
    machine.AddTransition<KindCMainMoveState, KindCMainJumpState>(ToEvent(12));
    machine.AddTransition<KindCMainMoveState, KindCMainOverrideClipState>(ToEvent(5));
    machine.AddTransition<KindCMainMoveState, KindCMainItemActionState>(ToEvent(2));
    machine.AddTransition<KindCMainMoveState, KindCGuardState>(ToEvent(64));
    machine.AddTransition<KindCMainMoveState, KindCFinishingBlowState>(ToEvent(68));
    // As in the second mode, the sprint leaves for idle by way of move, since it has no entry for
    // 0.
    machine.AddTransition<KindCMainSprintState, KindCMainMoveState>(ToEvent(1));
    machine.AddTransition<KindCMainSprintState, KindCMainJumpState>(ToEvent(12));
    machine.AddTransition<KindCMainSprintState, KindCSprintLeapAttackState>(ToEvent(17));
    machine.AddTransition<KindCMainSprintState, KindCSprintLeapAttackState>(ToEvent(20));
    machine.AddTransition<KindCMainSprintState, KindCSprintLeapAttackState>(ToEvent(63));
    machine.AddTransition<KindCMainSprintState, KindCMainOverrideClipState>(ToEvent(5));
    machine.AddTransition<KindCMainSprintState, KindCMainItemActionState>(ToEvent(2));
    machine.AddTransition<KindCMainSprintState, KindCGuardState>(ToEvent(64));
    machine.AddTransition<KindCMainSprintState, KindCFinishingBlowState>(ToEvent(68));
    machine.AddTransition<KindCMainItemActionState, KindCMainIdleState>(ToEvent(0));
    machine.AddTransition<KindCMainOverrideClipState, KindCMainIdleState>(ToEvent(0));
    machine.AddTransition<KindCMainOverrideClipState, KindCMainOverrideClipState>(ToEvent(5));
    machine.AddTransition<KindCMainJumpState, KindCMainAirborneState>(ToEvent(0));
    // During the jump these four hit events lead to the air hit. The entries without a source
    // state send the same numbers to the ground hit reaction, so a change to one set should be
    // checked against the other.
    machine.AddTransition<KindCMainJumpState, KindCAirHitState>(ToEvent(42));
    machine.AddTransition<KindCMainJumpState, KindCAirHitState>(ToEvent(43));
    machine.AddTransition<KindCMainJumpState, KindCAirHitState>(ToEvent(47));
    machine.AddTransition<KindCMainJumpState, KindCAirHitState>(ToEvent(48));
    machine.AddTransition<KindCMainAirborneState, KindCMainLandState>(ToEvent(16));
    machine.AddTransition<KindCMainLandState, KindCMainIdleState>(ToEvent(0));
    machine.AddTransition<KindCMainLandState, KindCMainMoveState>(ToEvent(1));
    // The guard ends with 0, takes a blocked hit with 66 and answers with the finishing blow on
    // 68.
    machine.AddTransition<KindCGuardState, KindCMainIdleState>(ToEvent(0));
    machine.AddTransition<KindCGuardState, KindCGuardHitState>(ToEvent(66));
    machine.AddTransition<KindCGuardState, KindCFinishingBlowState>(ToEvent(68));
    // A guard hit does not fall back to the guard by itself: 0 leads to main idle, and the guard
    // resumes only if 64 is sent.
    machine.AddTransition<KindCGuardHitState, KindCMainIdleState>(ToEvent(0));
    machine.AddTransition<KindCGuardHitState, KindCGuardState>(ToEvent(64));
    machine.AddTransition<KindCGuardHitState, KindCFinishingBlowState>(ToEvent(68));
    machine.AddTransition<KindCFinishingBlowState, KindCMainIdleState>(ToEvent(0));
    machine.AddTransition<KindCStaggerState, KindCMainIdleState>(ToEvent(0));
    // The attack sends 0 once its animation has played through. Events 46 and 67 reach this state
    // as commands that it passes on, so these entries and its command filter must be changed
    // together.
    machine.AddTransition<KindCLeapAttackState, KindCMainIdleState>(ToEvent(0));
    machine.AddTransition<KindCLeapAttackState, KindCHoldReactionStartState>(ToEvent(46));
    machine.AddTransition<KindCLeapAttackState, KindCStaggerState>(ToEvent(67));
    // The sprint variant goes back to the main sprint, where the plain leap attack goes to idle.
    machine.AddTransition<KindCSprintLeapAttackState, KindCMainSprintState>(ToEvent(0));
    machine.AddTransition<KindCSprintLeapAttackState, KindCHoldReactionStartState>(ToEvent(46));
    machine.AddTransition<KindCSprintLeapAttackState, KindCStaggerState>(ToEvent(67));
    // The hold reaction advances through start, loop and end on one event 0 each. Taking out one
    // link would leave the chain with no way on from that state.
    machine.AddTransition<KindCHoldReactionStartState, KindCHoldReactionLoopState>(ToEvent(0));
    machine.AddTransition<KindCHoldReactionLoopState, KindCHoldReactionEndState>(ToEvent(0));
    machine.AddTransition<KindCHoldReactionEndState, KindCMainIdleState>(ToEvent(0));
    // Further hits lead back into the reaction, so it is renewed instead of ignored. Events 49 and
    // 50 have no entry here and are covered by the entries without a source state.
    machine.AddTransition<KindCHitReactionState, KindCHitReactionState>(ToEvent(42));
    machine.AddTransition<KindCHitReactionState, KindCHitReactionState>(ToEvent(43));
    machine.AddTransition<KindCHitReactionState, KindCHitReactionState>(ToEvent(47));
    machine.AddTransition<KindCHitReactionState, KindCHitReactionState>(ToEvent(48));
    machine.AddTransition<KindCHitReactionState, KindCKnockdownFallState>(ToEvent(51));
    machine.AddTransition<KindCHitReactionState, KindCMainIdleState>(ToEvent(0));
    // An air hit ends lying down: 0 leads to knockdown, another 0 to getting up and a third to
    // main idle. Event 69 goes straight to getting up and skips the knockdown.
    machine.AddTransition<KindCAirHitState, KindCKnockdownState>(ToEvent(0));
    machine.AddTransition<KindCAirHitState, KindCAirHitState>(ToEvent(42));
    machine.AddTransition<KindCAirHitState, KindCAirHitState>(ToEvent(43));
    machine.AddTransition<KindCAirHitState, KindCAirHitState>(ToEvent(47));
    machine.AddTransition<KindCAirHitState, KindCAirHitState>(ToEvent(48));
    // From an air hit, 73 and 75 lead to the air collapse, though the entries without a source
    // state send them to the ground collapse. Both collapses end in the downed state.
    machine.AddTransition<KindCAirHitState, KindCAirCollapseState>(ToEvent(73));
    machine.AddTransition<KindCAirHitState, KindCAirCollapseState>(ToEvent(75));
    machine.AddTransition<KindCAirHitState, KindCGetUpState>(ToEvent(69));
    machine.AddTransition<KindCKnockdownFallState, KindCKnockdownState>(ToEvent(0));
    machine.AddTransition<KindCKnockdownState, KindCGetUpState>(ToEvent(0));
    // Hits on a lying character get their own target. The entries without a source state would
    // send 42, 43, 47 and 48 to the standing hit reaction, and 52 and 53 to a new fall.
    machine.AddTransition<KindCKnockdownState, KindCKnockdownHitState>(ToEvent(42));
    machine.AddTransition<KindCKnockdownState, KindCKnockdownHitState>(ToEvent(43));
    machine.AddTransition<KindCKnockdownState, KindCKnockdownHitState>(ToEvent(52));
    machine.AddTransition<KindCKnockdownState, KindCKnockdownHitState>(ToEvent(53));
    machine.AddTransition<KindCKnockdownState, KindCKnockdownHitState>(ToEvent(47));
    machine.AddTransition<KindCKnockdownState, KindCKnockdownHitState>(ToEvent(48));
    machine.AddTransition<KindCKnockdownState, KindCAirCollapseState>(ToEvent(73));
    machine.AddTransition<KindCKnockdownState, KindCAirCollapseState>(ToEvent(75));
    machine.AddTransition<KindCGetUpState, KindCMainIdleState>(ToEvent(0));
    machine.AddTransition<KindCKnockdownHitState, KindCKnockdownHitState>(ToEvent(42));
    machine.AddTransition<KindCKnockdownHitState, KindCKnockdownHitState>(ToEvent(43));
    machine.AddTransition<KindCKnockdownHitState, KindCKnockdownHitState>(ToEvent(52));
    machine.AddTransition<KindCKnockdownHitState, KindCKnockdownHitState>(ToEvent(53));
    machine.AddTransition<KindCKnockdownHitState, KindCKnockdownHitState>(ToEvent(47));
    machine.AddTransition<KindCKnockdownHitState, KindCKnockdownHitState>(ToEvent(48));
    // The character returns to lying, not to getting up, so it needs a further event 0 without a
    // hit in between before it can rise.
    machine.AddTransition<KindCKnockdownHitState, KindCKnockdownState>(ToEvent(0));
    machine.AddTransition<KindCCollapseState, KindCDownedState>(ToEvent(0));
    machine.AddTransition<KindCAirCollapseState, KindCDownedState>(ToEvent(0));
    // The downed state has no entry for 0 and so does not end by running out. Event 60 leads to
    // the switch-in, and from there two events 0 pass through the timed loop's end to the second
    // idle, not the main one.
    machine.AddTransition<KindCDownedState, KindCSwitchInState>(ToEvent(60));
    machine.AddTransition<KindCDownedState, KindCDownedState>(ToEvent(71));
}

// Adds the entries that hold whatever the current state is, then initializes the states and sets
// the start state. It throws if the status registry or the parameter calculator is missing, and by
// then the entries are in and the states initialized, but no start state is set.
void KindCCharacter::RegisterAnyTransitionsAndStart(Machine& machine, bool preferMainMode) {
    machine.AddAnyTransition<KindCHitReactionState>(ToEvent(42));
    machine.AddAnyTransition<KindCHitReactionState>(ToEvent(43));
    // Events 52 and 53 knock the character down from wherever it is, while the lying states above
    // have their own entries for both.
    machine.AddAnyTransition<KindCKnockdownFallState>(ToEvent(52));
    machine.AddAnyTransition<KindCKnockdownFallState>(ToEvent(53));
    machine.AddAnyTransition<KindCHitReactionState>(ToEvent(47));
    machine.AddAnyTransition<KindCHitReactionState>(ToEvent(48));
    machine.AddAnyTransition<KindCHitReactionState>(ToEvent(49));
    machine.AddAnyTransition<KindCHitReactionState>(ToEvent(50));
    // The collapse is chosen by number: 73 and 75 take the ground form, 74 and 76 the air form.
    // The air hit and knockdown states redirect the first pair to the air form.
    machine.AddAnyTransition<KindCCollapseState>(ToEvent(73));
    machine.AddAnyTransition<KindCCollapseState>(ToEvent(75));
    machine.AddAnyTransition<KindCAirCollapseState>(ToEvent(74));
    machine.AddAnyTransition<KindCAirCollapseState>(ToEvent(76));
    // Runs after this method's last entry and before a start state is set, so keep new entries
    // above it.
    machine.InitializeStates();

    const engine::Ref<CharacterStatusRegistry> registry = CharacterStatusRegistry::Instance();
    if (!registry) throw engine::NullReferenceException("There is no character status registry.");
    // The calculator supplies the character id under which the status is looked up, so without it
    // no start state could be chosen.
    const auto& calculator = Status().Calculator;
    if (!calculator) throw engine::NullReferenceException("The kind-C character has no parameter calculator.");
    // Filled by the lookup below and read only if that succeeds. The order of the checks matters:
    // no stored status gives the second idle even if preferMainMode is true, and KeepsPosition
    // outranks the main mode. With KeepsPosition and preferMainMode both true the character starts
    // downed; with KeepsPosition false and either main-mode flag true it starts in main idle.
    std::shared_ptr<CharacterStatus> status;
    // The status flags of a downed start (KeepsPosition) and a main-mode start (ScriptFlag).
    if (!registry->TryGetStatus(calculator->CharacterId(), status)) machine.SetStartState<KindCSecondIdleState>();
    else if (status->KeepsPosition) machine.SetStartState<KindCDownedState>();
    else if (preferMainMode || status->ScriptFlag) machine.SetStartState<KindCMainIdleState>();
    else machine.SetStartState<KindCSecondIdleState>();
}

}  // namespace orvane
