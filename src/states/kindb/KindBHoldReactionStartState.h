#pragma once

#include "character/GroundLockModule.h"
#include "states/kindb/KindBCombatState.h"

namespace orvane {

// A phase of the kind-B hold reaction (id 46): held in place on the ground, stopped, plays its
// animation; hits go to the common resolution.
class KindBHoldReactionPhase : public KindBCombatState<46> {
protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Kind().Motor())));
    }
    void Begin(int animation) {
        Stop();
        Play(animation);
    }
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override { Kind().ResolveHit(attack); }
};

// Kind-B action state of id 46: the start of the hold reaction (animation 98), then the loop.
class KindBHoldReactionStartState : public KindBHoldReactionPhase {
public:
    static constexpr int StartAnimation = 98;

protected:
    void OnEnter() override { Begin(StartAnimation); }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, StartAnimation)) Send(0);
    }
};

}  // namespace orvane
