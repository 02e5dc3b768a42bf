#pragma once

#include "states/shared/CombatStateOf.h"
#include "character/utilities/CharacterUtil.h"

#include <memory>

namespace orvane {

// A phase of the hold reaction (id 46) of kinds B and C: held in place on the ground, stopped,
// plays its animation; hits go to the common resolution.
template <class KindBase>
class HoldReactionPhaseOf : public GroundLockedStateOf<KindBase> {
protected:
    void Begin(int animation) {
        this->Stop();
        this->Play(animation);
    }
    void OnHitReceived(const std::shared_ptr<AttackSpec>& attack) override { this->Resolve(attack); }
};

// The start of the hold reaction (animation 98), then the loop.
template <class KindBase>
class HoldReactionStartStateOf : public HoldReactionPhaseOf<KindBase> {
public:
    static constexpr int StartAnimation = 98;

protected:
    void OnEnter() override { this->Begin(StartAnimation); }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (this->IsFinished(info, StartAnimation)) this->Send(0);
    }
};

// The loop of the hold reaction (animation 99), for more than the hold-reaction time of the
// parameters; then the end.
template <class KindBase>
class HoldReactionLoopStateOf : public HoldReactionPhaseOf<KindBase> {
public:
    static constexpr int LoopAnimation = 99;

    float Elapsed() const { return elapsed_; }

protected:
    void OnEnter() override {
        elapsed_ = 0.0f;
        this->Begin(LoopAnimation);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        elapsed_ += this->FrameTime();
        if (elapsed_ > this->Kind().Params().HoldReactionTime && this->IsAnimation(info, LoopAnimation)) this->Send(0);
    }

private:
    float elapsed_ = 0.0f;
};

// The end of the hold reaction (animation 100), then the idle.
template <class KindBase>
class HoldReactionEndStateOf : public HoldReactionPhaseOf<KindBase> {
public:
    static constexpr int EndAnimation = 100;

protected:
    void OnEnter() override { this->Begin(EndAnimation); }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        if (this->IsFinished(info, EndAnimation)) this->Send(0);
    }
};

}  // namespace orvane
