#pragma once

#include "character/modules/GroundLockModule.h"
#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 2: an item action, standing still while animation 2 plays once.
class KindBItemActionState : public KindBStateOf<2> {
public:
    static constexpr int ItemAnimation = 2;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Kind().Motor())));
    }
    void OnEnter() override {
        Stop();
        Play(ItemAnimation);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, ItemAnimation)) Send(0);
    }
};

}  // namespace orvane
