/*
 * Splits walking into two steps: HandleMoveInput picks the gait and stores a velocity, and
 * OnUpdate hands it to the motor or sends the event that leaves the state. velocity_ and walking_
 * link the two, so new input reaches the motor only with the next update.
 */
#include "states/kinda/ground/KindAMoveState.h"

#include "character/modules/StateFlagAModule.h"
#include "foundation/hooks/EventPlayback.h"
#include "states/kinda/ground/KindADefaultState.h"
#include "states/kinda/KindAGroundParts.h"

#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

void KindAMoveState::CreateModules(Modules& modules) {
    modules.push_back(std::make_unique<StateFlagAModule>(engine::Ref<CharacterBase>(&Owner())));
}

void KindAMoveState::OnEnter() {
    KindACharacter& owner = Owner();
    Parts::StartRegeneration(owner);
    // With the velocity cleared, an update that runs before any move input sends 0.
    velocity_ = engine::Vector3::zero();
    Parts::Animation(owner).CrossFade(WalkAnimation, 0.1f, 0.0f);
    walking_ = true;
}

void KindAMoveState::HandleMoveInput(const engine::Vector2& input) {
    KindACharacter& owner = Owner();
    engine::Vector3 velocity;
    // This branch leaves walking_ and the playing animation as they were, whatever the size of the
    // input.
    if (EventPlayback::IsPlaying() || !Parts::IsPlayerSide(owner)) {
        velocity = engine::Vector3(input.x * ScriptedFactorX, 0.0f, input.y * ScriptedFactorZ);
    } else {
        // The squared length is compared, so no root is needed: input (0.6, 0.5) gives 0.61 and
        // runs, (0.5, 0.4) gives 0.41 and walks. The walking_ checks below limit the cross-fades
        // to a change of gait.
        const float m = input.x * input.x + input.y * input.y;
        if (m < RunThreshold && !walking_) {
            Parts::Animation(owner).CrossFade(WalkAnimation, 0.1f, 0.0f);
            walking_ = true;
        } else if (m >= RunThreshold && walking_) {
            Parts::Animation(owner).CrossFade(RunAnimation, 0.1f, 0.0f);
            walking_ = false;
        }
        const CharacterParams& params = Parts::Params(owner);
        velocity = walking_ ? Parts::ScaledVelocity(owner, input, params.WalkSpeedX, params.WalkSpeedZ)
                            : Parts::ScaledVelocity(owner, input, params.RunSpeedX, params.RunSpeedZ);
    }
    owner.TryTurn(input);
    velocity_ = velocity;
}

void KindAMoveState::OnUpdate() {
    KindACharacter& owner = Owner();
    // Tested before the sprint flag, so holding sprint without moving or without stamina still
    // sends 0.
    if (Parts::IsZero(velocity_) || Parts::Exhausted(owner)) {
        Send(0);
        return;
    }
    if (owner.Flag16()) {
        Send(61);
        return;
    }
    Parts::Animation(owner).SetSpeedParameter(Parts::BodyVelocity(owner) + velocity_ * 5.0f, walking_ ? 0.6f : 0.2f);
    Parts::Mover(owner).SetMoveInput(velocity_);
}

void KindAMoveState::HandleCommand(int32_t command) {
    KindACharacter& owner = Owner();
    if (Parts::DropsAfterFinished(owner, command, KindADefaultState::FinishedAttackAnimation)) return;
    Send(command);
    if (command != KindACharacter::TurnCommand && command != 0) owner.OnActionCommand(command);
}

}  // namespace orvane
