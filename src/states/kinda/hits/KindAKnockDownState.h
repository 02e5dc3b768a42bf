#pragma once

#include "motor/RootMotionBridge.h"
#include "states/kinda/KindADownParts.h"
#include "states/kinda/KindAGroundParts.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

#include <cstdint>
#include <memory>

namespace orvane {

// A kind-A character knocked down from the ground (Id 52 from the front, 53 from behind): animation
// Entry with the body held in place, then 0 (lying) once it has finished. Hits damage it, but
// ordinary hits do not interrupt it (the hit resolution sends no 42/43 in states 52 and 53).
template <int32_t Id, int32_t Entry>
class KindAKnockDownState : public KindAStateOf<Id> {
public:
    using typename KindAStateOf<Id>::Modules;

protected:
    void CreateModules(Modules& modules) override {
        KindADownParts::AddAnimationAndGroundLock(modules, this->Owner(), Entry);
    }

    void OnEnter() override {
        RootMotionBridge& mover = KindAGroundParts::Mover(this->Owner());
        mover.UpdateHoldTimer(false);
        mover.SetMoveInput(engine::Vector3::zero());
    }

    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (KindAGroundParts::Finished(info, Entry)) this->Send(0);
    }

    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override { this->ResolveHit(attack); }
};

}  // namespace orvane
