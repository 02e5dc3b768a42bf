#pragma once

#include "states/kindc/attacks/KindCMainLeapAttack.h"

namespace orvane {

// Kind-C action state of id 20: the leap attack out of the main sprint (animation 46), at the
// parameter record's attack level; back to the sprint when it has played. Every command is sent
// on as its event.
class KindCSprintLeapAttackState : public KindCMainLeapAttack<20, 46> {
protected:
    int32_t Cost() const override { return Self().Params().FollowUpCost20; }
    float Power() const override { return static_cast<float>(Self().Params().Level); }
    void HandleCommand(int32_t command) override { Send(command); }
};

}  // namespace orvane
