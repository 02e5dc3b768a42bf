#pragma once

#include "states/kinda/switch/KindASwitchParts.h"

namespace orvane {

// The kind-A switch-in (id 60, held in place on the ground) of KindAMainSwitchInState and
// KindASecondSwitchInState; only its subclasses are made. It plays its animation, continuing
// mirrored out of its switch-out when that was playing, with the switch-in voice. Its signal marks
// the switch: with the release flag, sound 70 and, 24 updates later, the colour flash; then it
// waits for its partner and ends (event 0) with sound 65. Without a partner it reverses (event 71)
// once the scene controller's character is back in its default state.
class KindASwitchInBase : public KindASwitchStateOf<60> {
public:
    // The updates counted between the signal's sound and its flash.
    static constexpr int32_t FlashFrames = 24;
    static constexpr const char* EnterLog = "KindASwitchInBase: entered ";
    static constexpr const char* PartnerConfirmedLog = "KindASwitchInBase: the partner is linked, the switch ends";
    static constexpr const char* CompletedLog = "KindASwitchInBase: completed by command 0 in ";

    int32_t FlashFrameCount() const { return count_; }
    bool SignalReceived() const { return signal_; }
    bool PartnerConfirmed() const { return confirmed_; }

    // The animation of the paired switch-out, from which the switch-in continues.
    virtual int32_t SwitchOutAnimation() const = 0;
    // The animation the switch-in plays.
    virtual int32_t SwitchInAnimation() const = 0;

protected:
    KindASwitchInBase() = default;

    void CreateModules(Modules& modules) override { Parts::AddGroundLock(modules, Owner()); }
    void OnEnter() override;
    void OnRelayTick2() override { signal_ = true; }
    void OnUpdate() override;
    void HandleCommand(int32_t command) override;

private:
    int32_t count_ = 0;
    bool signal_ = false;
    bool confirmed_ = false;
};

}  // namespace orvane
