/*
 * Turns the character's condition into an idle or a rest, and its input into events. Entry sets
 * the variant parts, the stance and the motor, then either rests or starts the regeneration and
 * the idle. While the stamina is exhausted, updates and move input do nothing, but commands still
 * go through HandleCommand.
 */
#include "states/kinda/ground/KindADefaultState.h"

#include "character/modules/GroundLockModule.h"
#include "character/modules/StateFlagAModule.h"
#include "states/kinda/KindAGroundParts.h"

#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

void KindADefaultState::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    modules.push_back(std::make_unique<StateFlagAModule>(engine::Ref<CharacterBase>(&owner)));
    modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Parts::Mover(owner))));
}

void KindADefaultState::PlayIdle() {
    Parts::PlayIdleByFacing(Owner(), Parts::IdleNegativeX, Parts::IdlePositiveX,
                            CharacterAnimation::DefaultTransitionRequest);
}

void KindADefaultState::OnEnter() {
    KindACharacter& owner = Owner();
    // Kind 11 names part 3 but not part 2, matching the parts the override clip state swaps for
    // that kind.
    switch (owner.KindCode) {
        case 5:
        case 13:
        case 16:
        case 20: Parts::SetVariantParts(owner, {{0, true}, {1, false}, {2, true}, {3, false}}); break;
        case 11: Parts::SetVariantParts(owner, {{0, true}, {1, false}, {3, false}}); break;
        default: Parts::SetVariantParts(owner, {{0, true}, {1, false}}); break;
    }
    idleRequested_ = false;
    owner.SetStanceMode(false);
    Parts::Mover(owner).SetMoveInput(engine::Vector3::zero());
    // An exhausted entry leaves with idleRequested_ still false, so the first update after the
    // exhaustion ends plays the idle.
    if (Parts::Exhausted(owner)) {
        Parts::Animation(owner).CrossFade(Parts::RestPose, CharacterAnimation::DefaultTransitionRequest, 0.0f);
        owner.EnterRest();
        return;
    }
    Parts::StartRegeneration(owner);
    PlayIdle();
}

void KindADefaultState::OnUpdate() {
    KindACharacter& owner = Owner();
    if (Parts::Exhausted(owner)) return;
    if (owner.BehaviourMode != 0) owner.RunBehaviour(true);
    if (idleRequested_) return;
    PlayIdle();
    idleRequested_ = true;
}

void KindADefaultState::HandleMoveInput(const engine::Vector2& input) {
    KindACharacter& owner = Owner();
    if (Parts::Exhausted(owner)) return;
    owner.TryTurn(input);
    if (!Parts::IsZero(input)) Send(1);
}

void KindADefaultState::HandleCommand(int32_t command) {
    KindACharacter& owner = Owner();
    // Checked first, so that a dropped command reaches neither Send nor OnActionCommand.
    if (Parts::DropsAfterFinished(owner, command, FinishedAttackAnimation)) return;
    Send(command);
    if (command != KindACharacter::TurnCommand) owner.OnActionCommand(command);
}

}  // namespace orvane
