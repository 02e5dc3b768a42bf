/*
 * Turns the character to face the other way and holds back input until it is done. Entry fixes the
 * target yaw and empties the buffers, updates rotate the body step by step, and commands and move
 * input are only stored. When the yaw arrives, Finish replays what was stored, and exit sets the
 * exact target rotation.
 */
#include "states/kinda/ground/KindAState_ax43127.h"

#include "character/modules/GroundLockModule.h"
#include "character/player/PlayerController.h"
#include "foundation/core/objects/TransformUtil.h"
#include "foundation/state/GameState.h"
#include "presentation/popups/PlayerAnchor.h"
#include "states/kinda/KindAGroundParts.h"

#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace orvane {

using Parts = KindAGroundParts;

void KindAState_ax43127::CreateModules(Modules& modules) {
    modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Parts::Mover(Owner()))));
}

void KindAState_ax43127::OnEnter() {
    KindACharacter& owner = Owner();
    Parts::StopRegeneration(owner);
    // Both buffers are emptied so that input from an earlier turn is not replayed.
    bufferedInput_ = engine::Vector2::zero();
    bufferedCommand_ = NoCommand;
    heldPartRotation_ = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    RootMotionBridge& mover = Parts::Mover(owner);
    // Must be read before the mover is zeroed below. An x above 0 gives 90, while 0 or less gives
    // 270.
    targetYaw_ = mover.MoveInput().x > 0.0f ? 90.0f : 270.0f;
    mover.SetMoveInput(engine::Vector3::zero());
}

void KindAState_ax43127::OnUpdate() {
    KindACharacter& owner = Owner();
    const engine::Quaternion current = owner.transform()->rotation();
    const engine::Quaternion target = engine::Quaternion::Euler(0.0f, targetYaw_, 0.0f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    const float dot = std::fabs(engine::Quaternion::Dot(current, target));
    // Nearly equal rotations count as angle 0, which avoids dividing by a tiny angle and goes
    // straight to the target.
    const float angle = dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(dot, 1.0f)) * 57.29578f;
    engine::Quaternion rotation = target;
    if (angle != 0.0f) {
        // The step is a share of the remaining angle: at world speed 1 and TurnSpeed 15, 180
        // degrees left gives 15 / 180, a turn of 15 degrees. With 10 left the share is 1.5, capped
        // to 1 so that the turn cannot overshoot.
        const float step = Parts::WorldSpeed() * Parts::Params(owner).TurnSpeed / angle;
        rotation = engine::Quaternion::SlerpUnclamped(current, target, std::min(1.0f, step));
    }
    owner.GetCachedComponent().Checked().set_rotation(rotation);
    TransformUtil::SetRotation(owner.FixedFacingPart.Checked().transform(), heldPartRotation_, true);
    // Rounding down accepts 90.4 as 90, but 89.6 becomes 89 and keeps turning.
    const float yaw = std::floor(Parts::Yaw(owner));
    if (yaw != targetYaw_) return;
    Finish();
}

void KindAState_ax43127::Finish() {
    KindACharacter& owner = Owner();
    if (bufferedCommand_ != NoCommand) {
        if (bufferedCommand_ == 13) {
            // Entry zeroed the mover, so command 13 gets the stored input back before it is sent.
            // Input (0, 0) sends 14, 13 and then the previous state's id.
            Parts::Mover(owner).SetMoveInput(engine::Vector3(bufferedInput_.x, 0.0f, bufferedInput_.y));
            if (Parts::IsZero(bufferedInput_)) Send(14);
        }
        Send(bufferedCommand_);
    }
    Send(owner.PreviousStateId());
    // A nearest candidate is selected only for the player side in stance mode with no target held.
    if (owner.StanceMode() && Parts::IsPlayerSide(owner) && !GameState::TargetHolder.Value()) {
        if (const engine::Ref<PlayerController> player = PlayerAnchor::FindController()) player->SelectNearestCandidate();
    }
}

// The last command wins: 17 followed by 20 replays only 20.
void KindAState_ax43127::HandleCommand(int32_t command) { bufferedCommand_ = command; }

void KindAState_ax43127::HandleMoveInput(const engine::Vector2& input) { bufferedInput_ = input; }

void KindAState_ax43127::OnExit() {
    // Removes the fraction that the rounded yaw test lets through.
    Owner().GetCachedComponent().Checked().MoveRotation(engine::Quaternion::Euler(0.0f, targetYaw_, 0.0f));
}

}  // namespace orvane
