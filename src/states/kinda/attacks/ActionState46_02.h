#pragma once

#include "gameplay/stats/CharacterParams.h"
#include "states/kinda/attacks/KindARestPhaseState.h"

#include "engine/core/Time.h"

namespace orvane {

// Kind A: the rest loop (animation 99). It lasts RestLoopSeconds of world time (frame time times the
// world speed), and ends with 0 only while 99 is the current animation.
class ActionState46_02 : public KindARestPhaseState<99> {
public:
    float LoopTime() const { return loopTime_; }

protected:
    void OnEnter() override {
        loopTime_ = 0.0f;
        StartPhase();
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        loopTime_ += engine::Time::deltaTime() * KindAGroundParts::WorldSpeed();
        if (loopTime_ > KindAGroundParts::Params(Owner()).RestLoopSeconds && KindAGroundParts::Is(info, EntryIndex))
            Send(0);
    }

private:
    float loopTime_ = 0.0f;
};

}  // namespace orvane
