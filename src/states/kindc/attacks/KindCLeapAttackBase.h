#pragma once

#include "character/hits/AttackHitModule.h"
#include "states/kindc/KindCState.h"

#include <memory>
#include <string>
#include <vector>

namespace orvane {

// A kind-C attack of id 63 that leaps on entry and plays animation AttackIndex with its hit windows, at the
// power the subclass gives; it ends (event 0) when the animation has played through. Only command
// 58 is passed on, and no kind-C entry leaves these states on it.
template <int AttackIndex>
class KindCLeapAttackBase : public KindCStateOf<63> {
public:
    static constexpr int AttackAnimation = AttackIndex;

protected:
    // The hit power, read once when the state's modules are built.
    virtual float Power() const = 0;

    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&Self()), Power(),
                                                            std::vector<std::string>{AnimationName(AttackIndex)}));
    }
    void OnEnter() override { Leap(AttackIndex); }
    void HandleCommand(int32_t command) override {
        if (command == 58) Send(command);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsAnimation(info, AttackIndex) && IsFinished(info)) Send(0);
    }
};

}  // namespace orvane
