#pragma once

#include "states/kinda/skills/KindASkillState.h"

namespace orvane {

// Kind 2: the state-24 action without root motion (the animator float held at 2) that sets the
// motor's move input to the character's forward on entry; the exit leaves it there.
class ActionState24_15
    : public KindASkillState<24, SkillForm{.Entry = 62, .Gauge = SkillGauge::CostC, .MoveInput = true,
                                           .AnimatorFloat = true, .RootMotion = false}> {
protected:
    void OnEnter() override;
};

}  // namespace orvane
