/*
 * Drives a sprint through velocity_, which move input writes and the update reads, so input has to
 * arrive before the update that should use it. Each update either keeps moving or sends event 1,
 * while the modules made at creation charge the cost. Commands pass through a filter, are sent,
 * and are then reported to the owner.
 */
#include "states/kinda/ground/KindASprintState.h"

#include "character/modules/ResourceCostModule.h"
#include "character/modules/StateFlagAModule.h"
#include "foundation/hooks/EventPlayback.h"
#include "states/kinda/KindAGroundParts.h"

#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

void KindASprintState::CreateModules(Modules& modules) {
    KindACharacter& owner = Owner();
    modules.push_back(std::make_unique<StateFlagAModule>(engine::Ref<CharacterBase>(&owner)));
    modules.push_back(std::make_unique<ResourceCostModule>(engine::Ref<StatusSetup>(&Parts::Status(owner)),
                                                           Parts::Regen(owner), Parts::Params(owner).SprintCostPerFrame,
                                                           true));
}

void KindASprintState::OnEnter() {
    // Clears the last sprint's velocity; an update that comes before new move input finds zero and
    // sends event 1.
    velocity_ = engine::Vector3::zero();
    Parts::Animation(Owner()).CrossFade(SprintAnimation, 0.1f, 0.0f);
}

void KindASprintState::HandleMoveInput(const engine::Vector2& input) {
    KindACharacter& owner = Owner();
    engine::Vector3 velocity;
    // During event playback, or off the player side, the input is itself the velocity and the run
    // speeds are not applied: input (0, 1) gives z 0.9.
    if (EventPlayback::IsPlaying() || !Parts::IsPlayerSide(owner)) {
        velocity = engine::Vector3(input.x, 0.0f, input.y * ScriptedFactorZ);
    } else {
        const CharacterParams& params = Parts::Params(owner);
        // With RunSpeedX 4 the speed passed in is 4 * 1.35 = 5.4.
        velocity = Parts::ScaledVelocity(owner, input, params.RunSpeedX * SprintFactor, params.RunSpeedZ * SprintFactor);
    }
    owner.TryTurn(input);
    velocity_ = velocity;
}

void KindASprintState::OnUpdate() {
    KindACharacter& owner = Owner();
    // All three conditions must hold on each update. velocity_ keeps its last value between
    // inputs, so only a zero input stops the sprint from this side.
    if (owner.Flag16() && !Parts::IsZero(velocity_) && !Parts::Exhausted(owner)) {
        Parts::Animation(owner).SetSpeedParameter(Parts::BodyVelocity(owner) + velocity_ * 5.0f, 0.2f);
        Parts::Mover(owner).SetMoveInput(velocity_);
        return;
    }
    // The mover gets the latest velocity on the ending path too, before event 1 can change the
    // state.
    Parts::Mover(owner).SetMoveInput(velocity_);
    Send(1);
}

void KindASprintState::HandleCommand(int32_t command) {
    KindACharacter& owner = Owner();
    if (Parts::DropsAfterFinished(owner, command, FinishedAttackAnimation)) return;
    Send(command);
    // Runs after the send, and not for the turn command or 0.
    if (command != KindACharacter::TurnCommand && command != 0) owner.OnActionCommand(command);
}

}  // namespace orvane
