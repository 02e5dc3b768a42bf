#pragma once

#include "states/kinda/switch/KindASwitchParts.h"

#include <atomic>
#include <string>

namespace orvane {

class PlayerController;

// Kind-A switch wait (id 58, held in place on the ground). With a switch target of the controller
// it sends the target command 60, shows 120 and waits until the target takes the switch (then
// 121); without one it shows 121. The release (command 71) clears the controller's targets and
// goes back to the default state unless the target is already switching in a quiet state or a
// release was made. Its signal leads into the unlinked pose (telling the partner 58) or releases.
// The controller is the partner's; with the partner gone (the unlinked pose forgets it) the
// scene's player controller serves, and with neither there is no target.
class KindASwitchWaitPoseState : public KindASwitchStateOf<58> {
public:
    static constexpr int32_t TargetAnimation = 120;
    static constexpr int32_t WaitAnimation = 121;
    static constexpr const char* TargetGoneLog = "KindASwitchWaitPoseState: the switch target is gone";
    static constexpr const char* TargetSwitchingLog = "KindASwitchWaitPoseState: the switch target takes the switch";
    static constexpr const char* ReleaseLog = "KindASwitchWaitPoseState: released";
    static constexpr const char* ReleasedTargetGoneLog = "KindASwitchWaitPoseState: released, the target is gone";

    bool TargetAtEntry() const { return targetAtEntry_; }
    bool ReleaseRequested() const { return release_.load(); }
    // The partner's player controller, else the scene's; none without either.
    engine::Ref<PlayerController> Controller() const;
    // The character is in state 0, 5, 51, 58, 59 or 60.
    static bool InQuietState(const CharacterBase& character);
    // The line the signal logs.
    static std::string SignalLog(bool targetAtEntry, bool released);

protected:
    void CreateModules(Modules& modules) override { Parts::AddGroundLock(modules, Owner()); }
    void OnEnter() override;
    void OnUpdate() override;
    void HandleCommand(int32_t command) override;
    void OnRelayTick1() override;

private:
    // The controller's switch target; none without a controller.
    engine::Ref<CharacterBase> Target() const;

    bool targetAtEntry_ = false;
    std::atomic<bool> release_{false};
};

}  // namespace orvane
