#pragma once

#include "character/modules/GroundLockModule.h"
#include "character/modules/PlayAnimationModule.h"
#include "foundation/core/numeric/IFloatRange.h"
#include "foundation/core/numeric/IIntRange.h"
#include "states/kinda/KindAHitParts.h"

#include <memory>

namespace orvane {

// Kind-A revive (id 78): health and stamina refilled, the stand-up animation, event 0 once it has
// played. Held in place on the ground.
template <int32_t Anim>
class KindAReviveStateOf : public KindAHitStateOf<78> {
public:
    static constexpr int32_t StandAnimation = Anim;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Parts::Mover(Owner()))));
    }
    void OnEnter() override {
        KindACharacter& owner = Owner();
        if (IIntRange* health = Parts::Health(owner)) health->SetValue(health->Maximum());
        if (const std::shared_ptr<IFloatRange>& stamina = Parts::Status(owner).Resource())
            stamina->SetValue(stamina->Maximum());
        Parts::Animation(owner).CrossFade(Anim, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (Parts::Finished(info, Anim)) Send(0);
    }
};

// Kind-A get-up of the common table (id 51): the get-up voice unless the battle's interaction lock is
// on, the stand-up animation, then 9 in stance mode, else 0.
template <int32_t Anim>
class KindAGetUpStateOf : public KindAHitStateOf<51> {
public:
    static constexpr int32_t StandAnimation = Anim;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<PlayAnimationModule>(
            engine::Ref<CharacterAnimation>(&Parts::Animation(Owner())), Anim));
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Parts::Mover(Owner()))));
    }
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (Parts::Finished(info, Anim)) Send(Owner().StanceMode() ? 9 : 0);
    }
};

extern template class KindAGetUpStateOf<94>;
extern template class KindAGetUpStateOf<92>;

}  // namespace orvane
