#pragma once

#include "character/CharacterEvent.h"
#include "character/animation/GroundSurfaceEffects.h"
#include "character/modules/ResourceCostModule.h"
#include "character/status/StatusSetup.h"
#include "foundation/character/TimedEffectRegistry.h"
#include "states/kinda/defence/KindADefenceParts.h"
#include "states/kinda/KindAStateOf.h"

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"

#include <cstdint>
#include <memory>

namespace orvane {

// What the kind-A dodge (id 13) and backstep (id 14) share: the defend cost on entry, the move
// input they remember, the cancel window an animation signal opens, the commands they pass on once
// it is open, the end on their own animation, and the footstep and held direction on exit.
template <int32_t Id>
class KindAEvadeState : public KindAStateOf<Id> {
public:
    using typename KindAStateOf<Id>::Modules;
    // Drops command 22 while the owner's timed effects hold the key -1.
    static constexpr int32_t GatedCommand = 22;

    const engine::Vector2& LastMoveInput() const { return lastMoveInput_; }
    bool CancelOpen() const { return cancelOpen_; }
    bool EnteredDuringOwnAnimation() const { return enteredOwn_; }

protected:
    void CreateModules(Modules& modules) override {
        const KindACharacter& owner = this->Owner();
        modules.push_back(std::make_unique<ResourceCostModule>(
            KindADefenceParts::StatusRef(owner), KindADefenceParts::StaminaRegen(owner),
            static_cast<float>(KindADefenceParts::Params(owner).DefendCost), false));
    }

    // Steps 1 to 3 of both entries: the window closes; an exhausted stamina ends the state at once
    // (false); out of the guard the next one-time guard cost is waived.
    bool BeginEntry() {
        KindACharacter& owner = this->Owner();
        cancelOpen_ = false;
        if (KindADefenceParts::StaminaExhausted(owner)) {
            this->Machine().SendEvent(ToEvent(0));
            return false;
        }
        if (owner.PreviousStateId() == 64) owner.SetFlag11(true);
        return true;
    }
    // The body keeps the velocity of what it stands on, then is launched along the ground.
    void Launch(const engine::Vector3& velocity) {
        KindACharacter& owner = this->Owner();
        RigidMoverBody& body = KindADefenceParts::Body(owner);
        owner.GetCachedComponent().Checked().set_velocity(body.GroundVelocity());
        body.ForceUngrounded(0.2f);
        body.SetVerticalVelocity(velocity);
    }
    // Whether the info is one of this state's own animations.
    virtual bool IsOwnAnimation(const engine::AnimatorStateInfo& info) const = 0;
    // The backstep turns a depth input into a dodge before the common rules.
    virtual bool SendsDepthDodge() const { return false; }

    void HandleMoveInput(const engine::Vector2& input) override { lastMoveInput_ = input; }
    void OnRelayTick1() override { cancelOpen_ = true; }

    void HandleCommand(int32_t command) override {
        if (!cancelOpen_) return;
        if (command == GatedCommand && HoldsKeyMinusOne()) return;
        auto& machine = this->Machine();
        const KindACharacter& owner = this->Owner();
        if (SendsDepthDodge() && KindADefenceParts::IsDepthInput(lastMoveInput_)) machine.SendEvent(ToEvent(13));
        if ((command == 13 && KindADefenceParts::IsZero(lastMoveInput_)) ||
            KindADefenceParts::AgainstFacing(owner, lastMoveInput_.x))
            machine.SendEvent(ToEvent(14));
        machine.SendEvent(ToEvent(command));
    }

    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (enteredOwn_) {
            if (info.normalizedTime() >= 1.0f) return;
            enteredOwn_ = false;
        }
        if (AnimStateInfoExt::IsFinished(info) && IsOwnAnimation(info)) this->Machine().SendEvent(ToEvent(0));
    }

    void OnExit() override {
        KindACharacter& owner = this->Owner();
        GroundSurfaceEffects::PlayFootstep(owner);
        KindADefenceParts::Body(owner).EnableGroundSnapping();
        KindADefenceParts::Mover(owner).SetMoveInput(engine::Vector3(lastMoveInput_.x, 0.0f, lastMoveInput_.y));
    }

    engine::Vector2 lastMoveInput_ = engine::Vector2::zero();
    bool enteredOwn_ = false;
    bool cancelOpen_ = false;

private:
    // The status component carries the timed effects only when it is the extended one and has its
    // registry; without them nothing can hold the key, and the command passes.
    bool HoldsKeyMinusOne() const {
        const KindACharacter& owner = this->Owner();
        const auto* status = owner.Components ? dynamic_cast<const StatusSetup*>(owner.Components->Component.get())
                                              : nullptr;
        return status && status->TimedEffects && status->TimedEffects->HasSingleKeyMinusOne();
    }
};

}  // namespace orvane
