#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A idle of id 9 that no table registers: the guard at once when the guard input is held,
// otherwise the idle by facing (0.5 s); jump, defence and the two attacks only with stamina enough
// for their cost.
class KindAPlainIdleState : public KindAStateOf<9> {
protected:
    void OnEnter() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;
};

}  // namespace orvane
