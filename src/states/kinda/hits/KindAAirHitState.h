#pragma once

#include "character/animation/CharacterAnimation.h"
#include "character/modules/SpawnOnEnterModule.h"
#include "gameplay/stats/CharacterParams.h"
#include "motor/RootMotionBridge.h"
#include "states/kinda/KindADownParts.h"
#include "states/kinda/KindAGroundParts.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>

namespace orvane {

// The reaction of a kind-A character to an ordinary hit in the air (Id 42 from the front, 43 from
// behind): it falls with animation Entry, plays one landing footstep on its first grounded frame
// while Entry is current, and goes down with LandEvent once Entry has finished on the ground. Close
// enough to the ground (and with life left) command 13 recovers in the air (69); once grounded,
// command 51 (the full down gauge) takes the character down at once.
template <int32_t Id, int32_t Entry, int32_t LandEvent>
class KindAAirHitState : public KindAStateOf<Id> {
public:
    using typename KindAStateOf<Id>::Modules;
    static constexpr int32_t RecoverCommand = 13;
    static constexpr int32_t RecoverEvent = 69;
    static constexpr int32_t DownCommand = 51;

    bool RecoverArmed() const { return recoverArmed_; }
    bool Landed() const { return landed_; }

protected:
    void CreateModules(Modules& modules) override {
        KindACharacter& owner = this->Owner();
        modules.push_back(std::make_unique<SpawnOnEnterModule>(engine::Ref<CharacterBase>(&owner),
                                                               engine::Ref<CharacterComponent>(&owner.Parameters()),
                                                               KindAGroundParts::Regen(owner)));
    }

    void OnEnter() override {
        recoverArmed_ = false;
        landed_ = false;
        KindACharacter& owner = this->Owner();
        KindAGroundParts::Mover(owner).SetMoveInput(engine::Vector3::zero());
        KindAGroundParts::Animation(owner).CrossFade(Entry, CharacterAnimation::DefaultTransitionRequest, 0.0f);
    }

    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        KindACharacter& owner = this->Owner();
        if (owner.GetGroundDistance() <= KindAGroundParts::Params(owner).AirRecoverHeight &&
            !KindADownParts::LifeDepleted(owner))
            recoverArmed_ = true;
        RootMotionBridge& mover = KindAGroundParts::Mover(owner);
        if (!mover.IsGrounded()) return;
        if (!landed_ && KindAGroundParts::Is(info, Entry)) {
            KindAGroundParts::Footstep(owner);
            landed_ = true;
        }
        if (KindAGroundParts::Finished(info, Entry)) {
            this->Send(LandEvent);
            mover.UpdateHoldTimer(false);
        }
    }

    void HandleCommand(int32_t command) override {
        RootMotionBridge& mover = KindAGroundParts::Mover(this->Owner());
        if (recoverArmed_ && command == RecoverCommand) {
            mover.UpdateHoldTimer(false);
            this->Send(RecoverEvent);
            landed_ = true;
        }
        if (mover.IsGrounded() && command == DownCommand) {
            mover.UpdateHoldTimer(false);
            this->Send(DownCommand);
        }
    }

private:
    bool recoverArmed_ = false;
    bool landed_ = false;
};

}  // namespace orvane
