#pragma once

#include "presentation/GameTimer.h"
#include "states/kindb/KindBCombatState.h"

#include <memory>

namespace orvane {

// Kind-B action state of id 67: the stagger of an attacker whose blow was parried. Keeps the
// animation it had, moves the body to the fixed layer, announces a parry by the player side on the
// game state's character notices, and returns to the idle after 1 s of timer time. Its timer is
// released when the state is left, so a stagger cut short (by a hit) sends nothing later.
class KindBStaggerState : public KindBCombatState<67> {
public:
    static constexpr float DefaultDuration = 1.0f;

    float Duration = DefaultDuration;
    const std::shared_ptr<GameTimer>& Timer() const { return timer_; }

protected:
    void OnEnter() override;
    void OnExit() override;

private:
    std::shared_ptr<GameTimer> timer_;
    int32_t savedLayer_ = 0;
    bool layerMoved_ = false;
};

}  // namespace orvane
