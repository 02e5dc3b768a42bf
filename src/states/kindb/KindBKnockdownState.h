#pragma once

#include "character/GroundLockModule.h"
#include "states/kindb/KindBCombatState.h"

namespace orvane {

// Kind-B action state of id 54: lying knocked down (animation 90 facing +x, else 89). Restarts the
// stamina regeneration, and gets up once the time spent down (which the lying hits add to) reaches
// the down time, a player-side character's shortened by its meal; getting up empties the down gauge.
class KindBKnockdownState : public KindBCombatState<54> {
public:
    static constexpr int AnimationNegativeX = 89;
    static constexpr int AnimationPositiveX = 90;
    static constexpr int32_t MealKind = 11;

    float RequiredDownTime() const { return required_; }
    // The meal factor of the status registry's kind-11 modifier: 1 while its value is 0, else the
    // value less the meal effect rate of kind 11.
    static float MealFactor();

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Kind().Motor())));
    }
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override { Kind().ResolveHit(attack); }

private:
    float required_ = 0.0f;
};

}  // namespace orvane
