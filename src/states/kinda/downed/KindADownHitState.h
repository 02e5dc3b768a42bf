#pragma once

#include "character/animation/CharacterAnimation.h"
#include "character/modules/GroundLockModule.h"
#include "character/modules/SpawnOnEnterModule.h"
#include "motor/RootMotionBridge.h"
#include "states/kinda/KindADownParts.h"
#include "states/kinda/KindAGroundParts.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/core/Ref.h"
#include "engine/core/Time.h"

#include <cstdint>
#include <memory>

namespace orvane {

// A kind-A character struck while lying (state 51): the body held in place, the down gauge filled
// by the hit (a full gauge sends command 51, which gets it up at once), the downed time running on.
// Entry is the reaction animation; with StartsEntry the state cross-fades to it, otherwise it waits
// for the one already playing. An entry while Entry was already current waits for the animation to
// restart (normalized time below 1) before its end counts. When the animation ends it lies again
// (0): the cross-fading form only once Entry is current, the waiting form for any animation and
// with the down gauge reset. Every command passes on as the event of its number.
template <int32_t Entry, bool StartsEntry>
class KindADownHitState : public KindAStateOf<51> {
public:
    bool Replaying() const { return replaying_; }

protected:
    void CreateModules(Modules& modules) override {
        KindACharacter& owner = this->Owner();
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&KindAGroundParts::Mover(owner))));
        modules.push_back(std::make_unique<SpawnOnEnterModule>(engine::Ref<CharacterBase>(&owner),
                                                               engine::Ref<CharacterComponent>(&owner.Parameters()),
                                                               KindAGroundParts::Regen(owner)));
    }

    void OnEnter() override {
        KindACharacter& owner = this->Owner();
        replaying_ = KindAGroundParts::CurrentIs(owner, Entry);
        if constexpr (StartsEntry)
            KindAGroundParts::Animation(owner).CrossFade(Entry, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    }

    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        KindACharacter& owner = this->Owner();
        owner.DownedTime += engine::Time::deltaTime();
        if (replaying_) {
            if (info.normalizedTime() < 1.0f) replaying_ = false;
            return;
        }
        if (info.normalizedTime() < 1.0f) return;
        if constexpr (StartsEntry) {
            if (KindAGroundParts::Is(info, Entry)) this->Send(0);
        } else {
            KindADownParts::ResetDownGauge(owner);
            this->Send(0);
        }
    }

    void HandleCommand(int32_t command) override { this->Send(command); }

private:
    bool replaying_ = false;
};

}  // namespace orvane
