#pragma once

#include "character/hits/AttackHitModule.h"
#include "foundation/core/numeric/IIntRange.h"
#include "states/kindb/KindBStateOf.h"

#include "engine/core/Exceptions.h"

#include <string>
#include <vector>

namespace orvane {

// Kind-B action state of id 63: the ground attack of the second table, standing still while
// animation 35 plays once. Its power is the character's current attack value; commands are not
// acted on while it plays.
class KindBSecondAttackState : public KindBStateOf<63> {
public:
    static constexpr int AttackAnimation = 35;

protected:
    void CreateModules(Modules& modules) override {
        const auto& strength = Kind().Status().Strength;
        if (!strength) throw engine::NullReferenceException("The kind-B status has no attack value.");
        modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&Kind()),
                                                            static_cast<float>(strength->CurrentValue()),
                                                            std::vector<std::string>{AnimationStateNames::GetName(AttackAnimation)}));
    }
    void OnEnter() override {
        Stop();
        Play(AttackAnimation);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (IsFinished(info, AttackAnimation)) Send(0);
    }
};

}  // namespace orvane
