/*
 * Holds the last non-zero input in stored_ and sends it to the mover on each update, so the mover
 * keeps receiving it after the input falls to zero.
 */
#include "character/modules/MoveInputModule.h"

#include "foundation/character/CharacterBase.h"
#include "foundation/core/objects/TransformUtil.h"
#include "motor/MoverCore.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace orvane {

MoveInputModule::MoveInputModule(engine::Ref<MoverCore> mover)
    : mover_(std::move(mover)), character_(mover_->GetComponent<CharacterBase>()) {}

void MoveInputModule::OnEnter() {
    character_->SetIsMoving(true);
    // Read before the clear below, since the facing comes from this leftover input; an x of 0
    // leaves the facing alone.
    const engine::Vector3 moving = mover_->MoveInput();
    if (moving != engine::Vector3::zero() && !character_->IsTurnLocked() && moving.x != 0.0f) {
        const float yaw = moving.x > 0.0f ? FacingPositiveXYaw : FacingNegativeXYaw;
        TransformUtil::SetRotation(character_->transform(), engine::Quaternion::Euler(0.0f, yaw, 0.0f), true);
    }
    stored_ = engine::Vector2::zero();
    mover_->SetMoveInput(engine::Vector3::zero());
}

// The input's y becomes z: (0.5, -1) is sent as (0.5, 0, -1).
void MoveInputModule::OnUpdate() { mover_->SetMoveInput(engine::Vector3(stored_.x, 0.0f, stored_.y)); }

void MoveInputModule::OnExit() { character_->SetIsMoving(false); }

void MoveInputModule::OnMoveInput(const engine::Vector2& input) {
    if (input != engine::Vector2::zero()) stored_ = input;
}

}  // namespace orvane
