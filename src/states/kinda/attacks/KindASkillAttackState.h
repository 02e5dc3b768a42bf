#pragma once

#include "character/hits/AttackHitModule.h"
#include "character/animation/CharacterAnimation.h"
#include "character/modules/CommandForwardModule.h"
#include "character/modules/MoveInputModule.h"
#include "character/modules/ResourceCostModule.h"
#include "character/modules/StateModule984.h"
#include "gameplay/stats/CharacterParams.h"
#include "motor/RootMotionBridge.h"
#include "states/kinda/KindAGroundParts.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The one body of the three kind-A skill attacks (state 38): a one-time stamina cost (SkillCost1 to
// 3 by Skill), root motion, the hit windows of animation Entry and move input while it runs; it
// ends with 0 once Entry has finished. The state passes on commands 46 (rest) and 67 alone; its
// command forwarder sends 64 (guard). The third skill attack marks the owner's skill end when it
// ends.
template <int32_t Skill, int32_t Entry>
class KindASkillAttackState : public KindAStateOf<38> {
public:
    static constexpr bool MarksSkillEnd = Skill == 3;

    static int32_t CostOf(const CharacterParams& params) {
        return Skill == 1 ? params.SkillCost1 : Skill == 2 ? params.SkillCost2 : params.SkillCost3;
    }

protected:
    void CreateModules(Modules& modules) override {
        KindACharacter& owner = this->Owner();
        const CharacterParams& params = KindAGroundParts::Params(owner);
        const engine::Ref<MoverCore> mover(&KindAGroundParts::Mover(owner));
        modules.push_back(std::make_unique<CommandForwardModule>(engine::Ref<CharacterBase>(&owner), mover, Machine()));
        modules.push_back(std::make_unique<ResourceCostModule>(engine::Ref<StatusSetup>(&owner.Parameters()),
                                                               KindAGroundParts::Regen(owner),
                                                               static_cast<float>(CostOf(params)), false));
        modules.push_back(std::make_unique<StateModule984>(mover));
        modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&owner),
                                                            static_cast<float>(params.Level),
                                                            KindAGroundParts::AnimationName(Entry)));
        modules.push_back(std::make_unique<MoveInputModule>(mover));
    }

    void OnEnter() override {
        KindAGroundParts::Animation(this->Owner()).CrossFade(Entry, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    }

    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (KindAGroundParts::Finished(info, Entry)) this->Send(0);
    }

    void HandleCommand(int32_t command) override {
        if (command == 46 || command == 67) this->Send(command);
    }

    void OnExit() override {
        if constexpr (MarksSkillEnd) this->Owner().SetFlag22(true);
    }
};

}  // namespace orvane
