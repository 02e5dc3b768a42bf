#pragma once

#include "character/modules/ResourceCostModule.h"
#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 14: the backstep, an evasion without a direction of its own: launched
// flat along the motor's direction, or straight back from the facing when it has none, at the
// backstep speed, with animation 16. An animation signal opens the cancel window, in which
// commands lead on: with the stick held up or down into the dodge, against the facing (or 13
// without input) into a new backstep.
class KindBBackstepState : public KindBCombatState<14> {
public:
    static constexpr int BackstepAnimation = 16;
    static constexpr float UngroundedSeconds = 0.2f;

    const engine::Vector2& LastMoveInput() const { return lastInput_; }
    bool CancelWindowOpen() const { return windowOpen_; }

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<ResourceCostModule>(engine::Ref<StatusSetup>(&Kind().Status()),
                                                               engine::Ref<StateFlagTimer>(Kind().StaminaRegen()),
                                                               static_cast<float>(Kind().Params().DefendCost), false));
    }
    void OnEnter() override;
    void HandleMoveInput(const engine::Vector2& input) override { lastInput_ = input; }
    void OnRelayTick1() override { windowOpen_ = true; }
    void HandleCommand(int32_t command) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (!PastLateEntry(lateEntry_, info)) return;
        if (IsFinished(info, BackstepAnimation)) Send(0);
    }
    void OnExit() override { ResumeHeldInput(lastInput_); }

private:
    engine::Vector2 lastInput_;
    bool lateEntry_ = false;
    bool windowOpen_ = false;
};

}  // namespace orvane
