// The transition tables of the kind-B machine.
#include "states/kindb/KindBCharacter.h"

#include "character/CharacterEvent.h"

#include "states/kindb/attacks/KindBAirAttackState.h"
#include "states/kindb/hits/KindBAirCollapseState.h"
#include "states/kindb/hits/KindBAirHitState.h"
#include "states/kindb/ground/KindBAirborneState.h"
#include "states/kindb/defence/KindBBackstepState.h"
#include "states/kindb/hits/KindBCollapseState.h"
#include "states/kindb/attacks/KindBComboAttack1State.h"
#include "states/kindb/attacks/KindBComboAttack2State.h"
#include "states/kindb/defence/KindBDodgeState.h"
#include "states/kindb/downed/KindBDownedState.h"
#include "states/kindb/defence/KindBFinishingBlowState.h"
#include "states/kindb/downed/KindBGetUpState.h"
#include "states/kindb/defence/KindBGuardHitState.h"
#include "states/kindb/defence/KindBGuardState.h"
#include "states/kindb/hits/KindBHitReactionState.h"
#include "states/kindb/attacks/KindBHoldReactionEndState.h"
#include "states/kindb/attacks/KindBHoldReactionLoopState.h"
#include "states/kindb/attacks/KindBHoldReactionStartState.h"
#include "states/kindb/ground/KindBItemActionState.h"
#include "states/kindb/ground/KindBJumpState.h"
#include "states/kindb/hits/KindBKnockbackState.h"
#include "states/kindb/hits/KindBKnockdownFallState.h"
#include "states/kindb/downed/KindBKnockdownHitState.h"
#include "states/kindb/downed/KindBKnockdownState.h"
#include "states/kindb/ground/KindBLandState.h"
#include "states/kindb/attacks/KindBLeapAttackState.h"
#include "states/kindb/attacks/KindBMainAirAttackState.h"
#include "states/kindb/ground/KindBMainAirTurnState.h"
#include "states/kindb/ground/KindBMainAirborneState.h"
#include "states/kindb/ground/KindBMainIdleState.h"
#include "states/kindb/ground/KindBMainItemActionState.h"
#include "states/kindb/ground/KindBMainJumpState.h"
#include "states/kindb/ground/KindBMainLandState.h"
#include "states/kindb/ground/KindBMainMoveState.h"
#include "states/kindb/ground/KindBMainOverrideClipState.h"
#include "states/kindb/ground/KindBMainSprintState.h"
#include "states/kindb/ground/KindBMainTurnState.h"
#include "states/kindb/ground/KindBOverrideClipState.h"
#include "states/kindb/switch/KindBPoseIntroState.h"
#include "states/kindb/switch/KindBPoseState.h"
#include "states/kindb/attacks/KindBSecondAttackState.h"
#include "states/kindb/ground/KindBSecondIdleState.h"
#include "states/kindb/ground/KindBSecondMoveState.h"
#include "states/kindb/attacks/KindBSprintAttackState.h"
#include "states/kindb/attacks/KindBSprintLeapAttackState.h"
#include "states/kindb/ground/KindBSprintState.h"
#include "states/kindb/defence/KindBStaggerState.h"
#include "states/kindb/switch/KindBSwitchInState.h"
#include "states/kindb/switch/KindBSwitchOutAltState.h"
#include "states/kindb/switch/KindBSwitchOutState.h"
#include "states/kindb/switch/KindBSwitchWaitState.h"
#include "states/kindb/switch/KindBTimedLoopEndState.h"
#include "states/kindb/switch/KindBTimedLoopStartState.h"
#include "states/kindb/switch/KindBTimedLoopState.h"
#include "states/kindb/ground/KindBToMainModeState.h"
#include "states/kindb/ground/KindBToSecondModeState.h"
#include "states/kindb/ground/KindBTurnState.h"
#include "states/kindb/switch/KindBUnlinkedState.h"

namespace orvane {

// Adds the edges of the second-mode states and of the timed-loop and control-switch states. A
// number has no fixed target, because its effect depends on the source state: 71 re-enters
// KindBTimedLoopState but takes KindBSwitchWaitState to KindBSecondIdleState. The table is not
// closed. KindBToMainModeState and KindBDownedState are targets here while their exits are rows of
// RegisterMainTable, so both tables have to go into the same machine.
void KindBCharacter::RegisterSecondTable(Machine& machine) {
    machine.AddTransition<KindBSecondIdleState, KindBTimedLoopStartState>(ToEvent(51));
    machine.AddTransition<KindBSecondIdleState, KindBSecondMoveState>(ToEvent(1));
    machine.AddTransition<KindBSecondIdleState, KindBJumpState>(ToEvent(12));
    // Events 17, 20 and 63 share one target in this mode. The main table splits them between a
    // combo attack and a leap attack, so a change to one of these numbers has to be checked in
    // both tables.
    machine.AddTransition<KindBSecondIdleState, KindBSecondAttackState>(ToEvent(17));
    machine.AddTransition<KindBSecondIdleState, KindBSecondAttackState>(ToEvent(20));
    machine.AddTransition<KindBSecondIdleState, KindBSecondAttackState>(ToEvent(63));
    machine.AddTransition<KindBSecondIdleState, KindBSwitchWaitState>(ToEvent(58));
    machine.AddTransition<KindBSecondIdleState, KindBToMainModeState>(ToEvent(9));
    machine.AddTransition<KindBSecondIdleState, KindBItemActionState>(ToEvent(2));
    machine.AddTransition<KindBSecondIdleState, KindBTurnState>(ToEvent(15));
    machine.AddTransition<KindBSecondIdleState, KindBOverrideClipState>(ToEvent(5));
    // Moving has the exits of idle, except that 1 gives way to 0 (back to idle) and 61 (up to
    // sprint). An exit added to idle usually needs its twin here, or it stops working once the
    // character moves.
    machine.AddTransition<KindBSecondMoveState, KindBSecondIdleState>(ToEvent(0));
    machine.AddTransition<KindBSecondMoveState, KindBSprintState>(ToEvent(61));
    machine.AddTransition<KindBSecondMoveState, KindBJumpState>(ToEvent(12));
    machine.AddTransition<KindBSecondMoveState, KindBSecondAttackState>(ToEvent(17));
    machine.AddTransition<KindBSecondMoveState, KindBSecondAttackState>(ToEvent(20));
    machine.AddTransition<KindBSecondMoveState, KindBSecondAttackState>(ToEvent(63));
    machine.AddTransition<KindBSecondMoveState, KindBSwitchWaitState>(ToEvent(58));
    machine.AddTransition<KindBSecondMoveState, KindBToMainModeState>(ToEvent(9));
    machine.AddTransition<KindBSecondMoveState, KindBItemActionState>(ToEvent(2));
    machine.AddTransition<KindBSecondMoveState, KindBTurnState>(ToEvent(15));
    machine.AddTransition<KindBSecondMoveState, KindBOverrideClipState>(ToEvent(5));
    machine.AddTransition<KindBSecondMoveState, KindBTimedLoopStartState>(ToEvent(51));
    // Sprint has no row for 0 or 9. It steps down to KindBSecondMoveState on 1 first, and from
    // there 0 reaches idle and 9 starts the mode change.
    machine.AddTransition<KindBSprintState, KindBSecondMoveState>(ToEvent(1));
    machine.AddTransition<KindBSprintState, KindBJumpState>(ToEvent(12));
    machine.AddTransition<KindBSprintState, KindBSprintAttackState>(ToEvent(17));
    machine.AddTransition<KindBSprintState, KindBSprintAttackState>(ToEvent(20));
    machine.AddTransition<KindBSprintState, KindBSprintAttackState>(ToEvent(63));
    machine.AddTransition<KindBSprintState, KindBSwitchWaitState>(ToEvent(58));
    machine.AddTransition<KindBSprintState, KindBItemActionState>(ToEvent(2));
    machine.AddTransition<KindBSprintState, KindBTurnState>(ToEvent(15));
    machine.AddTransition<KindBSprintState, KindBOverrideClipState>(ToEvent(5));
    machine.AddTransition<KindBSprintState, KindBTimedLoopStartState>(ToEvent(51));
    machine.AddTransition<KindBOverrideClipState, KindBSecondIdleState>(ToEvent(0));
    machine.AddTransition<KindBOverrideClipState, KindBTimedLoopStartState>(ToEvent(51));
    // A further 5 during an override clip re-enters the state, so one override can follow another
    // without passing through idle.
    machine.AddTransition<KindBOverrideClipState, KindBOverrideClipState>(ToEvent(5));
    machine.AddTransition<KindBTurnState, KindBSecondIdleState>(ToEvent(0));
    machine.AddTransition<KindBTurnState, KindBSecondMoveState>(ToEvent(1));
    machine.AddTransition<KindBTurnState, KindBSprintState>(ToEvent(61));
    // KindBTurnState serves the ground and the air: the ground states, the jump and the airborne
    // state all enter it on 15. Its 12 therefore leads to KindBAirborneState and not to
    // KindBJumpState, so a turn made in the air carries on without a second take-off.
    machine.AddTransition<KindBTurnState, KindBAirborneState>(ToEvent(12));
    machine.AddTransition<KindBItemActionState, KindBSecondIdleState>(ToEvent(0));
    // The jump has no row for 16, so a landing is taken only after 0 has moved it to
    // KindBAirborneState. From idle, the events 12, 0, 16, 0 run through jump, airborne and land
    // and back to idle.
    machine.AddTransition<KindBJumpState, KindBAirborneState>(ToEvent(0));
    machine.AddTransition<KindBJumpState, KindBAirAttackState>(ToEvent(17));
    machine.AddTransition<KindBJumpState, KindBAirAttackState>(ToEvent(20));
    machine.AddTransition<KindBJumpState, KindBAirAttackState>(ToEvent(63));
    machine.AddTransition<KindBJumpState, KindBTurnState>(ToEvent(15));
    machine.AddTransition<KindBAirborneState, KindBLandState>(ToEvent(16));
    machine.AddTransition<KindBAirborneState, KindBAirAttackState>(ToEvent(17));
    machine.AddTransition<KindBAirborneState, KindBAirAttackState>(ToEvent(20));
    machine.AddTransition<KindBAirborneState, KindBAirAttackState>(ToEvent(63));
    machine.AddTransition<KindBAirborneState, KindBTurnState>(ToEvent(15));
    machine.AddTransition<KindBLandState, KindBSecondIdleState>(ToEvent(0));
    machine.AddTransition<KindBLandState, KindBSecondMoveState>(ToEvent(1));
    machine.AddTransition<KindBSecondAttackState, KindBSecondIdleState>(ToEvent(0));
    // Landing on 16 is the one exit listed for the air attack. There is no row for 0, so the end
    // of the attack does not lead back to KindBAirborneState.
    machine.AddTransition<KindBAirAttackState, KindBLandState>(ToEvent(16));
    machine.AddTransition<KindBSprintAttackState, KindBSecondIdleState>(ToEvent(0));
    // Event 1 resumes the sprint here, while from KindBLandState or KindBTurnState the same number
    // leads to KindBSecondMoveState.
    machine.AddTransition<KindBSprintAttackState, KindBSprintState>(ToEvent(1));
    // The timed loop advances on 0 at each stage: from idle, the events 51, 0, 0, 0 pass through
    // start, loop and end and back to idle. Event 60 leaves for KindBSwitchInState from the start
    // and the loop, but not from the end stage.
    machine.AddTransition<KindBTimedLoopStartState, KindBTimedLoopState>(ToEvent(0));
    machine.AddTransition<KindBTimedLoopStartState, KindBSwitchInState>(ToEvent(60));
    machine.AddTransition<KindBTimedLoopState, KindBSwitchInState>(ToEvent(60));
    machine.AddTransition<KindBTimedLoopState, KindBTimedLoopEndState>(ToEvent(0));
    machine.AddTransition<KindBTimedLoopState, KindBTimedLoopState>(ToEvent(71));
    machine.AddTransition<KindBTimedLoopEndState, KindBSecondIdleState>(ToEvent(0));
    // A switch-in that finishes with 0 goes out through KindBTimedLoopEndState, so it reaches idle
    // by the same last stage as the timed loop, even when it began from KindBDownedState. Event 71
    // turns it into a switch-out instead.
    machine.AddTransition<KindBSwitchInState, KindBTimedLoopEndState>(ToEvent(0));
    machine.AddTransition<KindBSwitchInState, KindBSwitchOutState>(ToEvent(71));
    // The switch-out chooses where the character rests afterwards: 0 the timed loop, 59 unlinked,
    // 58 waiting, 77 downed. Event 60 reverses it into a switch-in. The 77 row is needed for a
    // downed character, because the other targets would take it out of its downed pose.
    machine.AddTransition<KindBSwitchOutState, KindBTimedLoopState>(ToEvent(0));
    machine.AddTransition<KindBSwitchOutState, KindBUnlinkedState>(ToEvent(59));
    machine.AddTransition<KindBSwitchOutState, KindBSwitchWaitState>(ToEvent(58));
    machine.AddTransition<KindBSwitchOutState, KindBSwitchInState>(ToEvent(60));
    machine.AddTransition<KindBSwitchOutState, KindBDownedState>(ToEvent(77));
    // Waiting has no row for 0 or 60. It ends on 71, which goes straight to idle without the
    // timed-loop end stage, or on 59, which makes it unlinked.
    machine.AddTransition<KindBSwitchWaitState, KindBSecondIdleState>(ToEvent(71));
    machine.AddTransition<KindBSwitchWaitState, KindBUnlinkedState>(ToEvent(59));
    // Unlinked and waiting lead to each other, on 58 in this direction and 59 in the other. Unlike
    // waiting, this state can take 60 directly, and 71 re-enters it instead of going to idle.
    machine.AddTransition<KindBUnlinkedState, KindBTimedLoopEndState>(ToEvent(0));
    machine.AddTransition<KindBUnlinkedState, KindBSwitchWaitState>(ToEvent(58));
    machine.AddTransition<KindBUnlinkedState, KindBUnlinkedState>(ToEvent(71));
    machine.AddTransition<KindBUnlinkedState, KindBSwitchInState>(ToEvent(60));
}

// Adds the main-mode edges and those of the hit, knockdown and collapse states. The latter serve
// both modes, because the rows of RegisterAnyTransitions name no source. Recovery ends in
// KindBMainIdleState, so a character hit in a second-mode state comes back in main mode without
// passing through KindBToMainModeState.
void KindBCharacter::RegisterMainTable(Machine& machine) {
    // Both mode changes get their exit here, including the one whose target belongs to the second
    // table. A full round trip from main idle is 9, 0, 9, 0.
    machine.AddTransition<KindBToMainModeState, KindBMainIdleState>(ToEvent(0));
    machine.AddTransition<KindBToSecondModeState, KindBSecondIdleState>(ToEvent(0));
    // In this mode 9 starts the change from idle alone, whereas the second table also allows it
    // while moving.
    machine.AddTransition<KindBMainIdleState, KindBToSecondModeState>(ToEvent(9));
    machine.AddTransition<KindBMainIdleState, KindBMainMoveState>(ToEvent(1));
    machine.AddTransition<KindBMainIdleState, KindBComboAttack1State>(ToEvent(17));
    machine.AddTransition<KindBMainIdleState, KindBLeapAttackState>(ToEvent(20));
    machine.AddTransition<KindBMainIdleState, KindBLeapAttackState>(ToEvent(63));
    // Event 13 depends on movement: from idle it gives a backstep, while from move or sprint it
    // gives a dodge.
    machine.AddTransition<KindBMainIdleState, KindBBackstepState>(ToEvent(13));
    machine.AddTransition<KindBMainIdleState, KindBMainJumpState>(ToEvent(12));
    machine.AddTransition<KindBMainIdleState, KindBMainTurnState>(ToEvent(15));
    machine.AddTransition<KindBMainIdleState, KindBMainItemActionState>(ToEvent(2));
    machine.AddTransition<KindBMainIdleState, KindBMainOverrideClipState>(ToEvent(5));
    machine.AddTransition<KindBMainIdleState, KindBGuardState>(ToEvent(64));
    machine.AddTransition<KindBMainMoveState, KindBMainIdleState>(ToEvent(0));
    machine.AddTransition<KindBMainMoveState, KindBMainSprintState>(ToEvent(61));
    machine.AddTransition<KindBMainMoveState, KindBDodgeState>(ToEvent(13));
    machine.AddTransition<KindBMainMoveState, KindBComboAttack1State>(ToEvent(17));
    machine.AddTransition<KindBMainMoveState, KindBLeapAttackState>(ToEvent(20));
    machine.AddTransition<KindBMainMoveState, KindBLeapAttackState>(ToEvent(63));
    machine.AddTransition<KindBMainMoveState, KindBMainJumpState>(ToEvent(12));
    machine.AddTransition<KindBMainMoveState, KindBMainTurnState>(ToEvent(15));
    machine.AddTransition<KindBMainMoveState, KindBMainItemActionState>(ToEvent(2));
    machine.AddTransition<KindBMainMoveState, KindBMainOverrideClipState>(ToEvent(5));
    machine.AddTransition<KindBMainMoveState, KindBGuardState>(ToEvent(64));
    machine.AddTransition<KindBMainSprintState, KindBMainMoveState>(ToEvent(1));
    machine.AddTransition<KindBMainSprintState, KindBDodgeState>(ToEvent(13));
    // All three attack events give the sprint leap here, so the combo cannot be started from a
    // sprint without dropping to KindBMainMoveState first.
    machine.AddTransition<KindBMainSprintState, KindBSprintLeapAttackState>(ToEvent(20));
    machine.AddTransition<KindBMainSprintState, KindBSprintLeapAttackState>(ToEvent(17));
    machine.AddTransition<KindBMainSprintState, KindBSprintLeapAttackState>(ToEvent(63));
    machine.AddTransition<KindBMainSprintState, KindBMainJumpState>(ToEvent(12));
    machine.AddTransition<KindBMainSprintState, KindBMainTurnState>(ToEvent(15));
    machine.AddTransition<KindBMainSprintState, KindBMainItemActionState>(ToEvent(2));
    machine.AddTransition<KindBMainSprintState, KindBMainOverrideClipState>(ToEvent(5));
    machine.AddTransition<KindBMainSprintState, KindBGuardState>(ToEvent(64));
    machine.AddTransition<KindBMainOverrideClipState, KindBMainIdleState>(ToEvent(0));
    machine.AddTransition<KindBMainOverrideClipState, KindBMainOverrideClipState>(ToEvent(5));
    // Stagger is entered on 67 from both combo attacks, the leap and the sprint leap. The air
    // attack has no such row.
    machine.AddTransition<KindBStaggerState, KindBMainIdleState>(ToEvent(0));
    machine.AddTransition<KindBMainItemActionState, KindBMainIdleState>(ToEvent(0));
    machine.AddTransition<KindBMainJumpState, KindBMainAirborneState>(ToEvent(0));
    machine.AddTransition<KindBMainJumpState, KindBMainAirAttackState>(ToEvent(20));
    machine.AddTransition<KindBMainJumpState, KindBMainAirAttackState>(ToEvent(17));
    machine.AddTransition<KindBMainJumpState, KindBMainAirAttackState>(ToEvent(63));
    // Hits 42 and 43 get their own rows in the main air states so that they lead to
    // KindBAirHitState, which ends in a knockdown. The any rows for the same events name the
    // standing KindBHitReactionState. The second-mode air states have no such rows.
    machine.AddTransition<KindBMainJumpState, KindBAirHitState>(ToEvent(42));
    machine.AddTransition<KindBMainJumpState, KindBAirHitState>(ToEvent(43));
    // Main mode has a separate air turn, so unlike the second table's shared KindBTurnState,
    // KindBMainTurnState can offer ground actions such as the combo and the dodge.
    machine.AddTransition<KindBMainJumpState, KindBMainAirTurnState>(ToEvent(15));
    machine.AddTransition<KindBMainAirborneState, KindBMainLandState>(ToEvent(16));
    machine.AddTransition<KindBMainAirborneState, KindBMainAirAttackState>(ToEvent(20));
    machine.AddTransition<KindBMainAirborneState, KindBMainAirAttackState>(ToEvent(17));
    machine.AddTransition<KindBMainAirborneState, KindBMainAirAttackState>(ToEvent(63));
    machine.AddTransition<KindBMainAirborneState, KindBAirHitState>(ToEvent(42));
    machine.AddTransition<KindBMainAirborneState, KindBAirHitState>(ToEvent(43));
    machine.AddTransition<KindBMainAirborneState, KindBMainAirTurnState>(ToEvent(15));
    machine.AddTransition<KindBMainLandState, KindBMainIdleState>(ToEvent(0));
    machine.AddTransition<KindBMainLandState, KindBMainMoveState>(ToEvent(1));
    machine.AddTransition<KindBMainTurnState, KindBMainIdleState>(ToEvent(9));
    machine.AddTransition<KindBMainTurnState, KindBMainMoveState>(ToEvent(1));
    machine.AddTransition<KindBMainTurnState, KindBMainSprintState>(ToEvent(61));
    // The turn separates 14 (backstep) from 13 (dodge), whereas idle has 13 for the backstep and
    // no row for 14. The attacks, the backstep and the dodge that accept these numbers use the
    // same split as the turn.
    machine.AddTransition<KindBMainTurnState, KindBBackstepState>(ToEvent(14));
    machine.AddTransition<KindBMainTurnState, KindBDodgeState>(ToEvent(13));
    machine.AddTransition<KindBMainTurnState, KindBComboAttack1State>(ToEvent(17));
    machine.AddTransition<KindBMainTurnState, KindBLeapAttackState>(ToEvent(20));
    machine.AddTransition<KindBMainTurnState, KindBComboAttack1State>(ToEvent(63));
    machine.AddTransition<KindBMainTurnState, KindBMainItemActionState>(ToEvent(2));
    machine.AddTransition<KindBMainTurnState, KindBMainJumpState>(ToEvent(12));
    machine.AddTransition<KindBMainTurnState, KindBMainOverrideClipState>(ToEvent(5));
    // Event 12 brings the air turn back to KindBMainAirborneState, not to the jump. Landing and
    // air attacks have no rows here and become possible again only after that.
    machine.AddTransition<KindBMainAirTurnState, KindBMainAirborneState>(ToEvent(12));
    machine.AddTransition<KindBMainAirTurnState, KindBAirHitState>(ToEvent(42));
    machine.AddTransition<KindBMainAirTurnState, KindBAirHitState>(ToEvent(43));
    // Guard cycles with its hit state: 66 enters KindBGuardHitState and 64 returns to guard. Event
    // 68 leads to the finishing blow from either of them, so it need not wait for the guard hit to
    // end.
    machine.AddTransition<KindBGuardState, KindBMainIdleState>(ToEvent(0));
    machine.AddTransition<KindBGuardState, KindBGuardHitState>(ToEvent(66));
    machine.AddTransition<KindBGuardState, KindBFinishingBlowState>(ToEvent(68));
    machine.AddTransition<KindBGuardHitState, KindBMainIdleState>(ToEvent(0));
    machine.AddTransition<KindBGuardHitState, KindBGuardState>(ToEvent(64));
    machine.AddTransition<KindBGuardHitState, KindBFinishingBlowState>(ToEvent(68));
    machine.AddTransition<KindBComboAttack1State, KindBMainIdleState>(ToEvent(0));
    // The combo is two attacks long: 17, 17 from idle gives the first and then the second. The
    // second has no row for 17, so a new combo starts only after it has left, for example through
    // idle or a dodge.
    machine.AddTransition<KindBComboAttack1State, KindBComboAttack2State>(ToEvent(17));
    machine.AddTransition<KindBComboAttack1State, KindBDodgeState>(ToEvent(13));
    machine.AddTransition<KindBComboAttack1State, KindBBackstepState>(ToEvent(14));
    machine.AddTransition<KindBComboAttack1State, KindBHoldReactionStartState>(ToEvent(46));
    machine.AddTransition<KindBComboAttack1State, KindBStaggerState>(ToEvent(67));
    machine.AddTransition<KindBComboAttack2State, KindBMainIdleState>(ToEvent(0));
    machine.AddTransition<KindBComboAttack2State, KindBDodgeState>(ToEvent(13));
    machine.AddTransition<KindBComboAttack2State, KindBBackstepState>(ToEvent(14));
    machine.AddTransition<KindBComboAttack2State, KindBHoldReactionStartState>(ToEvent(46));
    machine.AddTransition<KindBComboAttack2State, KindBStaggerState>(ToEvent(67));
    // A leap cannot be cancelled into a dodge or backstep, as it has no rows for 13 or 14. It
    // still accepts 46 and 67, like the combo attacks.
    machine.AddTransition<KindBLeapAttackState, KindBMainIdleState>(ToEvent(0));
    machine.AddTransition<KindBLeapAttackState, KindBHoldReactionStartState>(ToEvent(46));
    machine.AddTransition<KindBLeapAttackState, KindBStaggerState>(ToEvent(67));
    machine.AddTransition<KindBSprintLeapAttackState, KindBMainIdleState>(ToEvent(0));
    // Event 1 lets the sprint leap flow back into the sprint, while 0 ends in idle. It has no row
    // for 46, so the hold reaction does not start from this attack.
    machine.AddTransition<KindBSprintLeapAttackState, KindBMainSprintState>(ToEvent(1));
    machine.AddTransition<KindBSprintLeapAttackState, KindBStaggerState>(ToEvent(67));
    // This air attack lands on 41, while KindBMainAirborneState and the second mode's air attack
    // land on 16. The two numbers are not interchangeable here.
    machine.AddTransition<KindBMainAirAttackState, KindBMainLandState>(ToEvent(41));
    machine.AddTransition<KindBMainAirAttackState, KindBAirHitState>(ToEvent(42));
    machine.AddTransition<KindBMainAirAttackState, KindBAirHitState>(ToEvent(43));
    // Backstep and dodge chain freely: 14 always leads to a backstep and 13 to a dodge, including
    // from the state itself. Both can also go into a jump, the first combo attack on 17 or the
    // leap on 20, but neither has a row for 63.
    machine.AddTransition<KindBBackstepState, KindBMainIdleState>(ToEvent(0));
    machine.AddTransition<KindBBackstepState, KindBMainJumpState>(ToEvent(12));
    machine.AddTransition<KindBBackstepState, KindBComboAttack1State>(ToEvent(17));
    machine.AddTransition<KindBBackstepState, KindBLeapAttackState>(ToEvent(20));
    machine.AddTransition<KindBBackstepState, KindBBackstepState>(ToEvent(14));
    machine.AddTransition<KindBBackstepState, KindBDodgeState>(ToEvent(13));
    machine.AddTransition<KindBDodgeState, KindBMainIdleState>(ToEvent(0));
    machine.AddTransition<KindBDodgeState, KindBMainJumpState>(ToEvent(12));
    machine.AddTransition<KindBDodgeState, KindBComboAttack1State>(ToEvent(17));
    machine.AddTransition<KindBDodgeState, KindBLeapAttackState>(ToEvent(20));
    machine.AddTransition<KindBDodgeState, KindBBackstepState>(ToEvent(14));
    machine.AddTransition<KindBDodgeState, KindBDodgeState>(ToEvent(13));
    machine.AddTransition<KindBFinishingBlowState, KindBMainIdleState>(ToEvent(0));
    // The hold reaction is a straight line driven by 0. After 46, three more zeros pass through
    // the loop and the end to main idle, and no stage has another exit in this table.
    machine.AddTransition<KindBHoldReactionStartState, KindBHoldReactionLoopState>(ToEvent(0));
    machine.AddTransition<KindBHoldReactionLoopState, KindBHoldReactionEndState>(ToEvent(0));
    machine.AddTransition<KindBHoldReactionEndState, KindBMainIdleState>(ToEvent(0));
    machine.AddTransition<KindBHitReactionState, KindBMainIdleState>(ToEvent(0));
    // A new hit re-enters the reaction, so repeated hits restart it instead of waiting for 0.
    machine.AddTransition<KindBHitReactionState, KindBHitReactionState>(ToEvent(42));
    machine.AddTransition<KindBHitReactionState, KindBHitReactionState>(ToEvent(43));
    // From a hit reaction 51 means a fall. From the second-mode ground states the same number
    // starts the timed loop, so its handling has to stay tied to the source state.
    machine.AddTransition<KindBHitReactionState, KindBKnockdownFallState>(ToEvent(51));
    // A hit in the air ends on the ground: 0 goes to KindBKnockdownState, from which another 0
    // leads to getting up. Event 69 skips the knockdown and gets up directly.
    machine.AddTransition<KindBAirHitState, KindBKnockdownState>(ToEvent(0));
    machine.AddTransition<KindBAirHitState, KindBAirHitState>(ToEvent(42));
    machine.AddTransition<KindBAirHitState, KindBAirHitState>(ToEvent(43));
    // On 73 and 75 the any rows name the on-feet collapse. These rows choose KindBAirCollapseState
    // because the character is already off its feet, and the knockdown and knockback states do the
    // same.
    machine.AddTransition<KindBAirHitState, KindBAirCollapseState>(ToEvent(73));
    machine.AddTransition<KindBAirHitState, KindBAirCollapseState>(ToEvent(75));
    machine.AddTransition<KindBAirHitState, KindBGetUpState>(ToEvent(69));
    machine.AddTransition<KindBKnockdownFallState, KindBKnockdownState>(ToEvent(0));
    machine.AddTransition<KindBKnockdownState, KindBGetUpState>(ToEvent(0));
    // Hits on a character lying down lead to KindBKnockdownHitState, including 52 and 53, which
    // would otherwise start a new fall through the any rows.
    machine.AddTransition<KindBKnockdownState, KindBKnockdownHitState>(ToEvent(42));
    machine.AddTransition<KindBKnockdownState, KindBKnockdownHitState>(ToEvent(43));
    machine.AddTransition<KindBKnockdownState, KindBKnockdownHitState>(ToEvent(52));
    machine.AddTransition<KindBKnockdownState, KindBKnockdownHitState>(ToEvent(53));
    machine.AddTransition<KindBKnockdownState, KindBAirCollapseState>(ToEvent(73));
    machine.AddTransition<KindBKnockdownState, KindBAirCollapseState>(ToEvent(75));
    machine.AddTransition<KindBGetUpState, KindBMainIdleState>(ToEvent(0));
    // The hit state returns to the knockdown on 0, so getting up takes two zeros from here. Each
    // further hit re-enters the state and puts that off.
    machine.AddTransition<KindBKnockdownHitState, KindBKnockdownState>(ToEvent(0));
    machine.AddTransition<KindBKnockdownHitState, KindBKnockdownHitState>(ToEvent(42));
    machine.AddTransition<KindBKnockdownHitState, KindBKnockdownHitState>(ToEvent(43));
    machine.AddTransition<KindBKnockdownHitState, KindBKnockdownHitState>(ToEvent(52));
    machine.AddTransition<KindBKnockdownHitState, KindBKnockdownHitState>(ToEvent(53));
    // Knockback has the same exits as the air hit, except that 42 and 43 move it to
    // KindBAirHitState instead of re-entering it.
    machine.AddTransition<KindBKnockbackState, KindBKnockdownState>(ToEvent(0));
    machine.AddTransition<KindBKnockbackState, KindBAirCollapseState>(ToEvent(73));
    machine.AddTransition<KindBKnockbackState, KindBAirCollapseState>(ToEvent(75));
    machine.AddTransition<KindBKnockbackState, KindBAirHitState>(ToEvent(42));
    machine.AddTransition<KindBKnockbackState, KindBAirHitState>(ToEvent(43));
    machine.AddTransition<KindBKnockbackState, KindBGetUpState>(ToEvent(69));
    // Both collapses end in the downed state. KindBCollapseState sends this 0 itself once either
    // of its two animations has finished.
    machine.AddTransition<KindBCollapseState, KindBDownedState>(ToEvent(0));
    machine.AddTransition<KindBAirCollapseState, KindBDownedState>(ToEvent(0));
    // Downed has no row for 0, so it does not end by itself. The switch-in on 60 takes the
    // character out, and 71 re-enters the state, which stops the character and shows the pose
    // again.
    machine.AddTransition<KindBDownedState, KindBSwitchInState>(ToEvent(60));
    machine.AddTransition<KindBDownedState, KindBDownedState>(ToEvent(71));
}

// Adds the edges that name no source state, so hits, knockdowns, knockback and collapses need no
// row in each state. Some states have their own row for the same event with another target, such
// as KindBMainJumpState to KindBAirHitState on 42. Those rows matter only while the machine
// prefers a state's own row to these.
void KindBCharacter::RegisterAnyTransitions(Machine& machine) {
    machine.AddAnyTransition<KindBHitReactionState>(ToEvent(42));
    machine.AddAnyTransition<KindBHitReactionState>(ToEvent(43));
    machine.AddAnyTransition<KindBKnockdownFallState>(ToEvent(52));
    machine.AddAnyTransition<KindBKnockdownFallState>(ToEvent(53));
    machine.AddAnyTransition<KindBKnockbackState>(ToEvent(47));
    machine.AddAnyTransition<KindBKnockbackState>(ToEvent(48));
    machine.AddAnyTransition<KindBKnockbackState>(ToEvent(49));
    machine.AddAnyTransition<KindBKnockbackState>(ToEvent(50));
    // The collapse events alternate: 73 and 75 go to the on-feet collapse, 74 and 76 to the air
    // collapse. The state rows for 73 and 75 redirect only the first pair, since the second
    // already names the air collapse.
    machine.AddAnyTransition<KindBCollapseState>(ToEvent(73));
    machine.AddAnyTransition<KindBCollapseState>(ToEvent(75));
    machine.AddAnyTransition<KindBAirCollapseState>(ToEvent(74));
    machine.AddAnyTransition<KindBAirCollapseState>(ToEvent(76));
}

// Picks the state the machine begins in. There is no default branch, so a value outside these
// three sets no start state here. Starting in Downed shows the lying pose at once, 1 s into the
// animation, without playing a collapse first.
void KindBCharacter::SetStartState(Machine& machine, StartState start) {
    switch (start) {
        case StartState::Downed: machine.SetStartState<KindBDownedState>(); break;
        case StartState::MainIdle: machine.SetStartState<KindBMainIdleState>(); break;
        case StartState::SecondIdle: machine.SetStartState<KindBSecondIdleState>(); break;
    }
}

}  // namespace orvane
