#pragma once

#include "states/kinda/switch/KindASwitchParts.h"

namespace orvane {

// Kind-A unregistered switch-in (id 60; no table leads here): plays 126 and, once it has played,
// releases the colour flash at the flash point; more than 1 s after the flash it sets the switch
// flag (at every later update too).
class KindASwitchInState : public KindASwitchStateOf<60> {
public:
    static constexpr int32_t SwitchInAnimation = 126;

    bool Flashed() const { return flashed_; }
    float TimeSinceFlash() const { return sinceFlash_; }

protected:
    void OnEnter() override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override;
    void OnUpdate() override;

private:
    bool flashed_ = false;
    float sinceFlash_ = 0.0f;
};

}  // namespace orvane
