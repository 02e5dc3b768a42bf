#pragma once

#include "states/kinda/KindAStateOf.h"

#include <cstdint>

namespace orvane {

// A guard animation of id 64 that no table registers: counts a guard of the player side in the play
// records, plays the sound of asset slot 53 and animation 20, and goes back to the guard while the
// guard input is held, else to the idle. Only 68 is passed on.
class KindAGuardRecordState : public KindAStateOf<64> {
public:
    static constexpr int32_t Animation = 20;

protected:
    void OnEnter() override;
    void HandleCommand(int32_t command) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
};

}  // namespace orvane
