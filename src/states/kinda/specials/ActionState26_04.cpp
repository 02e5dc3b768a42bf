/*
 * Drives a move in two stages, a first tick that halts the mover and later ticks that leap, with
 * leapPhase choosing between them. Commands are stored in pendingEvent, and the animator callback
 * sends the stored one once the entry animation has finished.
 */
#include "states/kinda/specials/ActionState26_04.h"

#include "motor/RootMotionBridge.h"

namespace orvane {

void ActionState26_04::LeapAtPlayerUnit(const KindACharacter& owner) {
    // With the player unit at (4, 1, 2) and the owner at (1, 0, 0), the leap vector is (3, 30, 2).
    const engine::Vector3 d = SpecialMoves::PlayerUnitPosition() - owner.transform()->position();
    SpecialMoves::Leap(owner, engine::Vector3(d.x, LeapLift, d.z), UngroundSeconds);
}

void ActionState26_04::KeepOrPassOn(CharacterStateMachine<KindACharacter, CharacterEvent>& machine, int32_t& pending,
                                    int32_t command) {
    if (command == 0 || command == 26) pending = command;
    else if (command == 67) machine.SendEvent(ToEvent(67));
}

void ActionState26_04::OnEnter() {
    KindACharacter& owner = Owner();
    owner.SetHighlightProfile2();
    leapPhase = 0;
    // -1 means no command is stored; 0 cannot serve, because it is a command itself.
    pendingEvent = -1;
    SpecialMoves::CrossFade(owner, SpecialMoves::MoveEntry);
    SwitchLayer();
}

void ActionState26_04::OnRelayTick1() {
    if (leapPhase == 0) {
        RootMotionBridge& mover = SpecialMoves::Mover(Owner());
        mover.SetUseRootMotion(false);
        mover.SetMoveInput(engine::Vector3::zero());
        ++leapPhase;
        return;
    }
    LeapAtPlayerUnit(Owner());
}

void ActionState26_04::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (pendingEvent == -1) return;
    if (SpecialMoves::FinishedAs(info, SpecialMoves::MoveEntry)) Machine().SendEvent(ToEvent(pendingEvent));
}

void ActionState26_04::OnExit() {
    Owner().SetHighlightProfile1();
    RestoreLayer();
}

}  // namespace orvane
