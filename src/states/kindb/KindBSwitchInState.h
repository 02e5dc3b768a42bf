#pragma once

#include "character/GroundLockModule.h"
#include "states/kindb/KindBCombatState.h"

#include <bit>

namespace orvane {

// Kind-B action state of id 60: the switch-in (animation 126, facing +x 128), continuing mirrored
// out of a switch-out that was playing. Its signal marks the switch: with the release flag, sound
// 70 and, after FlashDelay, the colour flash; then it waits for its partner and ends (event 0) with
// sound 65. Without a partner it reverses (event 71) once the player controller's character is back
// in its default state.
class KindBSwitchInState : public KindBCombatState<60> {
public:
    static constexpr int AnimationNegativeX = 126;
    static constexpr int AnimationPositiveX = 128;
    static constexpr int SwitchOutNegativeX = 127;
    static constexpr int SwitchOutPositiveX = 129;
    // 24 frames of 1/60 s in single precision: a little above 0.4.
    static constexpr float FlashDelay = std::bit_cast<float>(0x3eccccceu);
    static constexpr const char* PartnerConfirmedLog = "KindBSwitchInState: the partner is linked, the switch ends";

    float FlashTime() const { return flashTime_; }
    bool SignalReceived() const { return signal_; }
    bool PartnerConfirmed() const { return confirmed_; }

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Kind().Motor())));
    }
    void OnEnter() override;
    void OnRelayTick2() override { signal_ = true; }
    void OnUpdate() override;
    void HandleCommand(int32_t command) override;

private:
    void EndWithPartner();

    float flashTime_ = 0.0f;
    bool signal_ = false;
    bool confirmed_ = false;
};

}  // namespace orvane
