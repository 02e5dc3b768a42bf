#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A take-off of id 12 of the per-kind table: pays the jump's stamina cost on entry, keeps the
// motor's hold timer running, turns on move input and hands over to the airborne state when its
// animation ends. Before its first update (hold flag clear) only the hit reactions 42 and 43 pass;
// after it every command, the attacks 17 and 20 only while the stamina is not exhausted.
class KindAJumpState : public KindAStateOf<12> {
public:
    static constexpr int32_t TakeoffAnimation = 32;

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnUpdate() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
};

}  // namespace orvane
