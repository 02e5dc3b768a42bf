/*
 * Turns the character to the other side over several updates: OnEnter picks yaw 90 or 270 from the
 * move input, OnUpdate steps the body toward it, and OnExit sets the exact yaw. Commands arriving
 * meanwhile only overwrite a buffer, which is read once the yaw has arrived.
 */
#include "states/kindb/ground/KindBTurnState.h"

#include "foundation/core/services/GlobalGameState.h"
#include "foundation/core/objects/TransformUtil.h"
#include "presentation/time/WorldPauseController.h"

#include "engine/physics/Rigidbody.h"

#include <cmath>

namespace orvane {

void KindBTurnState::OnEnter() {
    if (StateFlagTimer* regen = Kind().StaminaRegen()) regen->Stop();
    bufferedInput_ = engine::Vector2::zero();
    bufferedCommand_ = NoCommand;
    heldRotation_ = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    // Only a positive x picks 90; zero picks 270 just as a negative x does.
    targetYaw_ = Kind().Motor().MoveInput().x > 0.0f ? 90.0f : 270.0f;
    Stop();
}

void KindBTurnState::OnUpdate() {
    KindBCharacter& owner = Kind();
    const engine::Ref<engine::Rigidbody> body = owner.GetCachedComponent();
    const engine::Quaternion target = engine::Quaternion::Euler(0.0f, targetYaw_, 0.0f);
    const std::shared_ptr<WorldPauseController> pause = GlobalGameState::WorldPause();
    // Without a pause controller the turn runs at full speed.
    const float speed = pause ? pause->Speed() : 1.0f;
    // From the character's own rotation; the body carries the step.
    const engine::Quaternion rotation =
        engine::Quaternion::RotateTowards(owner.transform()->rotation(), target, speed * owner.Params().TurnSpeed);
    body->set_rotation(rotation);
    // Set again after each step of the body, so the part holds yaw 90 throughout the turn.
    TransformUtil::SetRotation(owner.FixedFacingPart(), heldRotation_, true);
    // The character's yaw (its transform follows the body at the physics sync).
    if (std::floor(owner.Yaw()) != targetYaw_) return;
    if (bufferedCommand_ != NoCommand) {
        if (bufferedCommand_ == KindBCharacter::DodgeCommand) {
            owner.Motor().SetMoveInput(engine::Vector3(bufferedInput_.x, 0.0f, bufferedInput_.y));
            if (IsZero(bufferedInput_)) Send(14);
        }
        Send(bufferedCommand_);
    }
    Send(owner.PreviousStateId());
}

void KindBTurnState::OnExit() {
    // Also covers an exit in the middle of the turn: the body still ends on the target yaw.
    Kind().GetCachedComponent()->MoveRotation(engine::Quaternion::Euler(0.0f, targetYaw_, 0.0f));
}

}  // namespace orvane
