/*
 * Runs the take-off as a gate in front of the airborne state. A module is given the jump's cost,
 * OnUpdate drives the motor's hold timer, and HandleCommand reads the hold flag to decide what to
 * forward, so the command rule depends on an update having run.
 */
#include "states/kinda/ground/KindAJumpState.h"

#include "character/modules/MoveStateFlagModule.h"
#include "character/modules/ResourceCostModule.h"
#include "states/kinda/KindAGroundParts.h"

#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

void KindAJumpState::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    modules.push_back(std::make_unique<ResourceCostModule>(engine::Ref<StatusSetup>(&Parts::Status(owner)),
                                                           Parts::Regen(owner),
                                                           static_cast<float>(Parts::Params(owner).JumpCost), false));
    modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&owner)));
}

void KindAJumpState::OnEnter() {
    Parts::Animation(Owner()).CrossFade(TakeoffAnimation, CharacterAnimation::DefaultTransitionRequest, 0.0f);
}

void KindAJumpState::OnUpdate() { Parts::Mover(Owner()).UpdateHoldTimer(true); }

void KindAJumpState::HandleMoveInput(const engine::Vector2& input) { Owner().TryTurn(input); }

void KindAJumpState::HandleCommand(int32_t command) {
    KindACharacter& owner = Owner();
    if (!Parts::Mover(owner).JumpButtonHeld()) {
        if (command == 42 || command == 43) Send(command);
        // Any other command is discarded here, not buffered until the flag is set.
        return;
    }
    // Exhaustion holds back only the attacks: with no stamina left, 17 is dropped while 42 still
    // goes out.
    if ((command == 17 || command == 20) && Parts::Exhausted(owner)) return;
    Send(command);
}

void KindAJumpState::OnAnimatorState(const engine::AnimatorStateInfo& info) {
    if (Parts::Finished(info, TakeoffAnimation)) Send(0);
}

}  // namespace orvane
