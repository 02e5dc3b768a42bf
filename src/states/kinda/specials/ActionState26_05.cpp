/*
 * Plays a leap animation that can follow itself, reusing the leap and command handling of
 * ActionState26_04. Entry records whether the animator already reports this animation, and the
 * animator callback then holds back the end test until a fresh run shows up. After that a stored
 * command leaves the state.
 */
#include "states/kinda/specials/ActionState26_05.h"

#include "character/hits/AttackHitModule.h"
#include "character/animation/CharacterAnimation.h"
#include "gameplay/stats/CharacterParams.h"
#include "motor/RootMotionBridge.h"
#include "states/kinda/specials/ActionState26_04.h"

namespace orvane {

void ActionState26_05::CreateModules(SpecialMoves::Modules& modules) {
    KindACharacter& owner = Owner();
    modules.push_back(std::make_unique<AttackHitModule>(
        engine::Ref<CharacterBase>(&owner), static_cast<float>(SpecialMoves::Params(owner).Level),
        std::vector<std::string>{SpecialMoves::EntryName(SpecialMoves::SecondEntry)}));
}

void ActionState26_05::OnEnter() {
    KindACharacter& owner = Owner();
    owner.SetHighlightProfile2();
    pendingEvent = -1;
    SpecialMoves::Mover(owner).SetMoveInput(engine::Vector3::zero());
    SpecialMoves::CrossFade(owner, SpecialMoves::SecondEntry);
    SwitchLayer();
    reentryGuard =
        SpecialMoves::Animation(owner).GetCurrentStateInfo().IsName(SpecialMoves::EntryName(SpecialMoves::SecondEntry));
}

void ActionState26_05::OnRelayTick1() { ActionState26_04::LeapAtPlayerUnit(Owner()); }

void ActionState26_05::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (reentryGuard) {
        // A restarted run reports a time below 1: at 1.3 the guard stays and the callback returns,
        // at 0.05 it drops and the same call goes on to the end test.
        if (info.normalizedTime() < 1.0f) reentryGuard = false;
        if (reentryGuard) return;
    }
    if (pendingEvent == -1) return;
    if (SpecialMoves::FinishedAs(info, SpecialMoves::SecondEntry)) Machine().SendEvent(ToEvent(pendingEvent));
}

void ActionState26_05::HandleCommand(int32_t command) {
    ActionState26_04::KeepOrPassOn(Machine(), pendingEvent, command);
}

void ActionState26_05::OnExit() {
    Owner().SetHighlightProfile1();
    RestoreLayer();
}

}  // namespace orvane
