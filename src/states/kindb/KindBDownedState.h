#pragma once

#include "character/StateFlagBModule.h"
#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 77: lying downed, shown 1 s into animation 142 (facing +x) or 136 at
// once, and shown again whenever the animator plays anything else. Holds until the switch-in (60)
// or 71, which re-enters it even while another state is pending.
class KindBDownedState : public KindBCombatState<77> {
public:
    static constexpr int AnimationNegativeX = 136;
    static constexpr int AnimationPositiveX = 142;
    static constexpr float PoseOffset = 1.0f;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<StateFlagBModule>(engine::Ref<CharacterBase>(&Kind())));
    }
    void OnEnter() override {
        Kind().SetStanceMode(true);
        Stop();
        ShowPose();
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (!IsAnimation(info, AnimationPositiveX) && !IsAnimation(info, AnimationNegativeX)) ShowPose();
    }
    void HandleCommand(int32_t command) override {
        if (command == 71)
            SendAgain(71);
        else
            Send(command);
    }

private:
    void ShowPose() const {
        Kind().Animation().CrossFade(Side(AnimationNegativeX, AnimationPositiveX), 0.0f, PoseOffset);
    }
};

}  // namespace orvane
