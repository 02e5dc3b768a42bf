#pragma once

#include "states/kinda/KindAHitParts.h"

namespace orvane {

// Kind-A start of the timed loop (id 51, animation 70): module flag B for the stay, held in place on
// the ground; when 70 has played, 71 for a character that
// may not loop (neither its status flag nor its body in the taken-over list) and for the player side,
// else 0 into the loop. Only command 60 passes.
class KindATimedLoopStartState : public KindAHitStateOf<51> {
public:
    static constexpr int32_t StartAnimation = 70;

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void HandleCommand(int32_t command) override {
        if (command == 60) Send(60);
    }
};

}  // namespace orvane
