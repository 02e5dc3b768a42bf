#pragma once

#include "character/modules/GroundLockModule.h"
#include "character/modules/StateFlagAModule.h"
#include "states/kindc/KindCState.h"

#include <memory>

namespace orvane {

// Kind-C action state of id 0: the idle of the second table, its start state. Replaces the
// previous animation at once with the idle pose of the facing; small sideways input (0.01 or less)
// only turns.
class KindCSecondIdleState : public KindCStateOf<0> {
public:
    static constexpr int IdleNegativeX = 0;
    static constexpr int IdlePositiveX = 1;
    static constexpr int GroundAttackAnimation = 35;
    static constexpr int SprintAttackAnimation = 38;
    // Move input beyond this along x (or any along y) starts walking.
    static constexpr float WalkThreshold = 0.01f;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<StateFlagAModule>(engine::Ref<CharacterBase>(&Self())));
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Self().Motor())));
    }
    void OnEnter() override {
        KindCCharacter& owner = Self();
        owner.StartRegeneration();
        owner.SetStanceMode(false);
        owner.Motor().SetMoveInput(engine::Vector3::zero());
        owner.Animation().CrossFade(BodyFacesPositiveX() ? IdlePositiveX : IdleNegativeX, 0.0f, 0.0f);
    }
    void HandleMoveInput(const engine::Vector2& input) override {
        Self().TryTurn(input);
        if (input.x > WalkThreshold || input.x < -WalkThreshold || input.y != 0.0f) Send(1);
    }
    void HandleCommand(int32_t command) override {
        const engine::AnimatorStateInfo info = CurrentAnimation();
        const bool attackOver = (IsAnimation(info, GroundAttackAnimation) || IsAnimation(info, SprintAttackAnimation)) &&
                                IsFinished(info);
        if (attackOver && command == 17) return;
        Send(command);
    }
    // A character standing in its idle can be struck: the hit goes to the common resolution, as in
    // the reaction states (without it a placed enemy took no hit until something else moved it).
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override { Resolve(attack); }
};

}  // namespace orvane
