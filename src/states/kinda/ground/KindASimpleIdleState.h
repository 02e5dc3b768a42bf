#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A idle of id 0 that no table registers: the idle by facing (0.5 s transition), a walk on move
// input, every command passed on as an event.
class KindASimpleIdleState : public KindAStateOf<0> {
protected:
    void OnEnter() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;
};

}  // namespace orvane
