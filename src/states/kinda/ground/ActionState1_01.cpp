/*
 * Walks the character by a stored velocity. HandleMoveInput writes moveVelocity_ and OnUpdate
 * applies it, or leaves the state when it may not move. The velocity is not cleared after use, so
 * it stays in force until the next input replaces it.
 */
#include "states/kinda/ground/ActionState1_01.h"

#include "character/modules/MoveStateFlagModule.h"
#include "foundation/hooks/EventPlayback.h"
#include "states/kinda/KindAGroundParts.h"

#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

void ActionState1_01::CreateModules(Modules& modules) {
    modules.push_back(std::make_unique<MoveStateFlagModule>(engine::Ref<CharacterBase>(&Owner())));
}

void ActionState1_01::OnEnter() {
    KindACharacter& owner = Owner();
    isPlayer_ = Parts::IsPlayerSide(owner);
    Parts::StartRegeneration(owner);
    // Drops the velocity of an earlier walk. If no input arrives before the first update, that
    // update sends 0.
    moveVelocity_ = engine::Vector3::zero();
    Parts::Animation(owner).CrossFade(WalkAnimation, CrossFadeTime, 0.0f);
}

void ActionState1_01::OnUpdate() {
    KindACharacter& owner = Owner();
    const bool blocked = Parts::Exhausted(owner);
    const bool still = Parts::IsZero(moveVelocity_);
    // Tested before the stop below; exhaustion blocks the sprint too, so a tired character gets 0
    // even with the button held.
    if (!still && owner.Flag16() && !blocked) {
        Send(61);
        return;
    }
    if (blocked || still) {
        Send(0);
        return;
    }
    Parts::Animation(owner).SetSpeedParameter(Parts::BodyVelocity(owner) + moveVelocity_ * 5.0f, SpeedParameterScale);
    Parts::Mover(owner).SetMoveInput(moveVelocity_);
}

void ActionState1_01::HandleMoveInput(const engine::Vector2& input) {
    KindACharacter& owner = Owner();
    engine::Vector3 velocity;
    if (EventPlayback::IsPlaying() || !isPlayer_) {
        // For example, input (1, 0.5) gives (0.3, 0, 0.2): the input's y becomes depth.
        velocity = engine::Vector3(input.x * ScriptedFactorX, 0.0f, input.y * ScriptedFactorZ);
    } else {
        const CharacterParams& params = Parts::Params(owner);
        velocity = Parts::ScaledVelocity(owner, input, params.WalkSpeedX, params.WalkSpeedZ);
    }
    owner.TryTurn(input);
    moveVelocity_ = velocity;
}

void ActionState1_01::HandleCommand(int32_t command) {
    // Command 13 needs a direction, so it is dropped while the stored velocity is zero.
    if (command == 13 && Parts::IsZero(moveVelocity_)) return;
    if (command == 22 && Parts::HasSingleKeyMinusOne(Owner())) return;
    Send(command);
}

}  // namespace orvane
