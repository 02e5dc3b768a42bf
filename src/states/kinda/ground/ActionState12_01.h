#pragma once

#include "states/kinda/ground/KindAState_a8.h"

namespace orvane {

// The airborne loop of a kind-A jump (id 12, animation 33): the fall's air control and landing, with
// the moving flag set, and the air attacks 17 and 20 only above the air-action height while the
// stamina is not exhausted.
class ActionState12_01 : public KindAState_a8 {
public:
    static constexpr int32_t LoopAnimation = 33;

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void HandleCommand(int32_t command) override;
};

}  // namespace orvane
