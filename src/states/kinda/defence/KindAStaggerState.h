#pragma once

#include "states/kinda/KindAStateOf.h"

#include <cstdint>
#include <memory>

namespace orvane {

class GameTimer;

// The stagger of an attacker whose hit was parried (id 67): the body is pressed to the ground and
// moved to the stagger layer for one second of timer time, the parrying character is announced,
// the hit's attached effects end. A player-side or special character may leave early into its
// guard and takes commands; any other drops them until the timer ends the state.
class KindAStaggerState : public KindAStateOf<67> {
public:
    // The stagger's length in timer seconds.
    float Duration = 1.0f;

    const std::shared_ptr<GameTimer>& Timer() const { return timer_; }

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnUpdate() override;
    void HandleCommand(int32_t command) override;
    void OnExit() override;

private:
    std::shared_ptr<GameTimer> timer_;
    int savedLayer_ = 0;
};

}  // namespace orvane
