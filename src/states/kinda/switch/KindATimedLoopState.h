#pragma once

#include "states/kinda/KindAHitParts.h"

namespace orvane {

// Kind-A timed loop (id 51, animation 105) for the loop time of the settings (the active body's or
// any other's), counted in frame time only while 105 shows and the world runs; then event 0.
// Command 0 is dropped, 71 restarts the loop even with another event pending, signal A restarts the
// count.
class KindATimedLoopState : public KindAHitStateOf<51> {
public:
    static constexpr int32_t LoopAnimation = 105;
    static constexpr const char* LoopEndLog = "KindATimedLoopState: loop time reached";

    float LoopDuration() const { return duration_; }
    float LoopTime() const { return loopTime_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void HandleCommand(int32_t command) override;
    void OnRelayTick1() override { loopTime_ = 0.0f; }

private:
    float duration_ = 0.0f;
    float loopTime_ = 0.0f;
};

}  // namespace orvane
