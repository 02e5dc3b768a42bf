#pragma once

#include "character/hits/AttackHitModule.h"
#include "character/modules/CommandForwardModule.h"
#include "character/modules/StateModule978.h"
#include "gameplay/stats/CharacterParams.h"
#include "motor/RootMotionBridge.h"
#include "states/kinda/KindAGroundParts.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>

namespace orvane {

// Kind A: the sprint attack (state 63, event 17 from the sprint). Animation 46 starts at once with
// the mover stopped and braking with the stop values; it ends with 0 once 46 has finished, passes
// on commands 46 and 67 alone, and leaves root motion off.
class ActionState63_01 : public KindAStateOf<63> {
public:
    static constexpr int32_t Entry = 46;

protected:
    void CreateModules(Modules& modules) override {
        KindACharacter& owner = Owner();
        const CharacterParams& params = KindAGroundParts::Params(owner);
        const engine::Ref<MoverCore> mover(&KindAGroundParts::Mover(owner));
        modules.push_back(std::make_unique<CommandForwardModule>(engine::Ref<CharacterBase>(&owner), mover, Machine()));
        modules.push_back(
            std::make_unique<StateModule978>(mover, StateModule978::Tuning{params.StopDeceleration, params.StopFriction}));
        modules.push_back(std::make_unique<AttackHitModule>(engine::Ref<CharacterBase>(&owner),
                                                            static_cast<float>(params.Level),
                                                            KindAGroundParts::AnimationName(Entry)));
    }

    void OnEnter() override {
        KindACharacter& owner = Owner();
        KindAGroundParts::Mover(owner).SetMoveInput(engine::Vector3::zero());
        KindAGroundParts::Animation(owner).CrossFade(Entry, 0.0f, 0.0f);
    }

    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (KindAGroundParts::Finished(info, Entry)) Send(0);
    }

    void HandleCommand(int32_t command) override {
        if (command == 46 || command == 67) Send(command);
    }

    void OnExit() override { KindAGroundParts::Mover(Owner()).SetUseRootMotion(false); }
};

}  // namespace orvane
