#pragma once

#include "character/hits/AttackHitModule.h"
#include "character/modules/ResourceCostModule.h"
#include "foundation/core/numeric/IIntRange.h"
#include "states/kindc/KindCState.h"

#include "engine/core/Exceptions.h"

#include <memory>
#include <string>
#include <vector>

namespace orvane {

// A leap attack of the kind-C main table (id Id, animation AttackIndex): pays its cost once, opens
// the hit windows of its animation at the subclass's power, leaps on entry and ends (event 0) when
// the animation has played through; events 46 and 67 lead into the hold reaction and the stagger.
template <int32_t Id, int AttackIndex>
class KindCMainLeapAttack : public KindCStateOf<Id> {
public:
    static constexpr int AttackAnimation = AttackIndex;

protected:
    virtual int32_t Cost() const = 0;
    virtual float Power() const = 0;

    void CreateModules(CharacterState<KindCCharacter>::Modules& modules) override {
        KindCCharacter& owner = this->Self();
        modules.push_back(std::make_unique<ResourceCostModule>(engine::Ref<StatusSetup>(&owner.Status()),
                                                               engine::Ref<StateFlagTimer>(&owner.StaminaRegen()),
                                                               static_cast<float>(Cost()), false));
        modules.push_back(std::make_unique<AttackHitModule>(
            engine::Ref<CharacterBase>(&owner), Power(), std::vector<std::string>{KindCState::AnimationName(AttackIndex)}));
    }
    void OnEnter() override {
        this->Leap(AttackIndex);
        this->Stop();
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (this->IsFinished(info, AttackIndex)) this->Send(0);
    }
};

}  // namespace orvane
