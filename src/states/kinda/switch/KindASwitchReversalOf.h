#pragma once

#include "presentation/animation/AnimStateInfoExt.h"
#include "states/kinda/switch/KindASwitchParts.h"

#include "engine/animation/AnimatorStateInfo.h"

#include <cstdint>

namespace orvane {

// A kind-A switch-out (the reversal of a switch-in): entered while the switch-in animation In
// plays, it replaces it by its reverse Out from the mirrored point (on the first animator state
// that shows In) and leaves once Out has played; entered while anything else plays, it leaves at
// once. Only the command Resume is sent on (back into the switch-in).
template <int32_t Id, int32_t In, int32_t Out, int32_t Resume>
class KindASwitchReversalOf : public KindASwitchStateOf<Id> {
public:
    static constexpr int32_t SwitchInAnimation = In;
    static constexpr int32_t SwitchOutAnimation = Out;

    bool ReversalStarted() const { return started_; }

protected:
    using Parts = KindASwitchParts;

    // The event that leaves at once, and the one that leaves after the reversal.
    virtual int32_t LeaveAtOnceEvent() const = 0;
    virtual int32_t LeaveAfterReversalEvent() const = 0;
    // What leaving at once does before the event.
    virtual void BeforeLeavingAtOnce() {}
    // Where Out starts: the mirrored continuation, t not clamped.
    virtual float ReversalOffset(const engine::AnimatorStateInfo& info) const {
        return Parts::MirroredOffset(info, false);
    }

    void OnEnter() override {
        started_ = false;
        if (Parts::CurrentIs(this->Owner(), In)) return;
        BeforeLeavingAtOnce();
        this->Send(LeaveAtOnceEvent());
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (Parts::Is(info, In) && !started_) {
            Parts::Animation(this->Owner()).CrossFade(Out, 0.0f, ReversalOffset(info));
            started_ = true;
        }
        if (started_ && AnimStateInfoExt::IsFinished(info) && Parts::Is(info, Out))
            this->Send(LeaveAfterReversalEvent());
    }
    void HandleCommand(int32_t command) override {
        if (command == Resume) this->Send(Resume);
    }

private:
    bool started_ = false;
};

// A kind-A switch-out from the downed poses (id 71, module flag B, held in place on the ground):
// reverses the switch-in animation In into Out and goes back down (77); entered while anything else
// plays, it shows Out and goes down at once.
template <int32_t In, int32_t Out>
class KindADownSwitchOutOf : public KindASwitchReversalOf<71, In, Out, 60> {
protected:
    using Parts = KindASwitchParts;
    using typename KindASwitchReversalOf<71, In, Out, 60>::Modules;

    void CreateModules(Modules& modules) override { Parts::AddHeldModules(modules, this->Owner()); }
    int32_t LeaveAtOnceEvent() const override { return 77; }
    int32_t LeaveAfterReversalEvent() const override { return 77; }
    void BeforeLeavingAtOnce() override { Parts::Animation(this->Owner()).CrossFade(Out, 0.25f, 0.0f); }
};

}  // namespace orvane
