#pragma once

#include "states/kinda/switch/KindASwitchParts.h"

#include <bit>

namespace orvane {

// The kind-A switch-in from the downed poses (id 60, held in place on the ground) of
// KindADownSwitchInBackState and KindADownSwitchInFrontState; only its subclasses are made. It
// plays its rising animation, continuing mirrored out of its switch-out when that was playing,
// with the switch-in voice. Its signal sets the switch flag on the next update and, with the
// release flag, plays sound 70 and shows the colour flash once FlashDelay has passed. Command 0
// then completes it (sound 65, event 0); command 71 before that, or the scene controller's
// character back in its default state, reverses it (71). The signal stays received across stays
// until the flash or a missing release flag clears it.
class KindADownSwitchInBaseState : public KindASwitchStateOf<60> {
public:
    // One single-precision step above the float nearest to 0.4: an accumulated 0.4f is still below.
    static constexpr float FlashDelay = std::bit_cast<float>(0x3eccccceu);

    float FlashTime() const { return flashTime_; }
    bool SignalReceived() const { return signal_; }

    // The animation the switch-in plays.
    virtual int32_t SwitchInAnimation() const = 0;
    // The animation of the paired switch-out, from which the switch-in continues.
    virtual int32_t SwitchOutAnimation() const = 0;

protected:
    KindADownSwitchInBaseState() = default;

    void CreateModules(Modules& modules) override { Parts::AddGroundLock(modules, Owner()); }
    void OnEnter() override;
    void OnRelayTick1() override {}
    void OnRelayTick2() override { signal_ = true; }
    void OnUpdate() override;
    void HandleCommand(int32_t command) override;

private:
    float flashTime_ = 0.0f;
    bool signal_ = false;
};

}  // namespace orvane
