/*
 * Answers command 13 by sending the character 13 or 14, chosen from the last stored move input and
 * the character's yaw. Other commands, a disabled module and calls made during its own send are
 * ignored.
 */
#include "character/modules/Command13DirectionModule.h"

#include "character/utilities/CharacterUtil.h"
#include "foundation/character/CharacterBase.h"
#include "motor/MoverCore.h"

#include "engine/math/Vector3.h"

namespace orvane {

Command13DirectionModule::Command13DirectionModule(engine::Ref<CharacterBase> character, engine::Ref<MoverCore> mover,
                                                   bool disabled)
    : character_(std::move(character)), mover_(std::move(mover)), disabled_(disabled) {}

void Command13DirectionModule::OnCommand(int32_t command) {
    if (command != 13 || disabled_ || sending_) return;
    const float yaw = character_->transform()->rotation().eulerAngles().y;
    int32_t send = 14;
    if (stored_ != engine::Vector2::zero()) {
        mover_->SetMoveInput(engine::Vector3(stored_.x, stored_.y, 0.0f));
        send = CharacterUtil::PointsAgainstFacing(yaw, stored_.x) ? 14 : 13;
    }
    sending_ = true;
    // Resets the guard even if ReceiveCommand throws; left set, it would block every later command
    // 13.
    struct Clear {
        bool& flag;
        ~Clear() { flag = false; }
    } clear{sending_};
    character_->ReceiveCommand(send);
}

}  // namespace orvane
