#pragma once

#include "character/GroundLockModule.h"
#include "character/StateFlagBModule.h"
#include "states/kindb/KindBCombatState.h"

namespace orvane {

// The modules of the kind-B timed-loop, switch-out and unlinked states: module flag B raised for
// the stay, held in place on the ground.
template <int32_t Id>
class KindBHeldSwitchState : public KindBCombatState<Id> {
protected:
    using Base = KindBCombatState<Id>;
    using typename Base::Modules;
    using Base::Kind;

    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<StateFlagBModule>(engine::Ref<CharacterBase>(&Kind())));
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Kind().Motor())));
    }
    // Index b while the rigid body faces +x, else a.
    int BodySide(int a, int b) const {
        return CharacterUtil::IsFacingPositiveX(this->YawOf(Kind().GetCachedComponent()->rotation())) ? b : a;
    }
};

// Kind-B action state of id 51: the start of the timed loop (animation 104, facing +x 107), shown
// again when something replaced it; then the loop. Only the switch-in (60) leads elsewhere.
class KindBTimedLoopStartState : public KindBHeldSwitchState<51> {
public:
    static constexpr int AnimationNegativeX = 104;
    static constexpr int AnimationPositiveX = 107;

protected:
    void OnEnter() override {
        Play(BodySide(AnimationNegativeX, AnimationPositiveX));
        Stop();
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (!IsStart(CurrentAnimation()) && !IsStart(info)) Play(BodySide(AnimationNegativeX, AnimationPositiveX));
        if (IsStart(info) && AnimStateInfoExt::IsFinished(info)) Send(0);
    }
    void HandleCommand(int32_t command) override {
        if (command == 60) Send(60);
    }

private:
    static bool IsStart(const engine::AnimatorStateInfo& info) {
        return IsAnimation(info, AnimationNegativeX) || IsAnimation(info, AnimationPositiveX);
    }
};

}  // namespace orvane
