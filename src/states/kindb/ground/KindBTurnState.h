#pragma once

#include "character/modules/GroundLockModule.h"
#include "states/kindb/KindBStateOf.h"

#include "engine/math/Quaternion.h"

namespace orvane {

// Kind-B action state of id 15: the turn to the other side. The body turns toward yaw 90 or 270 by
// the turn speed per update (scaled by the world speed) while its fixed-facing part keeps yaw 90;
// commands and move input that arrive meanwhile are buffered (the last one wins) and played once
// the turn is done, then the state the turn came from is re-entered by its id.
class KindBTurnState : public KindBStateOf<15> {
public:
    static constexpr int32_t NoCommand = -1;

    float TargetYaw() const { return targetYaw_; }
    int32_t BufferedCommand() const { return bufferedCommand_; }

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Kind().Motor())));
    }
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void HandleCommand(int32_t command) override { bufferedCommand_ = command; }
    void HandleMoveInput(const engine::Vector2& input) override { bufferedInput_ = input; }

private:
    float targetYaw_ = 90.0f;
    engine::Quaternion heldRotation_ = engine::Quaternion::identity();
    int32_t bufferedCommand_ = NoCommand;
    engine::Vector2 bufferedInput_;
};

}  // namespace orvane
