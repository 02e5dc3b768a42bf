#pragma once

#include "character/modules/ResourceCostModule.h"
#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 13: the dodge. Pays its stamina on entry, launches flat along the held
// direction (twice as far along z) at the dodge speed, plays animation 14 (toward +z), 15 (toward
// -z) or 13, and returns to the idle when it has played. An animation signal opens the cancel
// window, in which commands lead on and input against the facing turns them into the backstep.
class KindBDodgeState : public KindBCombatState<13> {
public:
    static constexpr int SideAnimation = 13;
    static constexpr int ForwardAnimation = 14;
    static constexpr int BackAnimation = 15;
    static constexpr float UngroundedSeconds = 0.2f;
    static constexpr float DepthFactor = 2.0f;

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
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnExit() override;

private:
    static bool IsDodgeAnimation(const engine::AnimatorStateInfo& info) {
        return IsAnimation(info, SideAnimation) || IsAnimation(info, ForwardAnimation) || IsAnimation(info, BackAnimation);
    }

    engine::Vector2 lastInput_;
    bool lateEntry_ = false;
    bool windowOpen_ = false;
};

}  // namespace orvane
