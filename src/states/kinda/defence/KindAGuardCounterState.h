#pragma once

#include "states/kinda/KindAStateOf.h"

#include <cstdint>

namespace orvane {

// The counter attack out of the guard input (id 64): animation 37 with its hit window at the
// owner's attack power, guard commands forwarded and move input applied; only 46 is passed on
// besides, and the end of 37 returns to the idle.
class KindAGuardCounterState : public KindAStateOf<64> {
public:
    static constexpr int32_t Animation = 37;

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void HandleCommand(int32_t command) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
};

}  // namespace orvane
