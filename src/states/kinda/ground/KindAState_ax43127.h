#pragma once

#include "states/kinda/KindAStateOf.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"

namespace orvane {

// Kind-A action state of id 15, the turn to the other side: yaws the rigid body toward 90 or 270 by
// the character's turn speed per update (times the world speed), keeps the fixed-facing part at yaw
// 90 meanwhile, buffers the last command and move input, and when the yaw (rounded down) reaches
// the target sends the buffered command (13 with no input also 14 first) and then the id of the
// state it came from.
class KindAState_ax43127 : public KindAStateOf<15> {
public:
    static constexpr int32_t NoCommand = -1;

    float TargetYaw() const { return targetYaw_; }
    int32_t BufferedCommand() const { return bufferedCommand_; }
    const engine::Vector2& BufferedInput() const { return bufferedInput_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnUpdate() override;
    void HandleCommand(int32_t command) override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void OnExit() override;

    // The pending command that the finished turn sends; derived turns decide what they keep.
    void SetBufferedCommand(int32_t command) { bufferedCommand_ = command; }

private:
    void Finish();

    float targetYaw_ = 90.0f;
    engine::Quaternion heldPartRotation_ = engine::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    int32_t bufferedCommand_ = NoCommand;
    engine::Vector2 bufferedInput_;
};

}  // namespace orvane
