#pragma once

#include "character/GroundLockModule.h"
#include "states/kindb/KindBCombatState.h"

#include <atomic>

namespace orvane {

// Kind-B action state of id 58: the wait for the switch target of the partner's player controller.
// With a target it sends the target command 60 and idles until the target takes the switch, then
// shows the wait animation (121, facing +x 124). The release (command 71) clears the controller's
// targets and returns to the second idle, unless the target is switching in one of its quiet
// states. Its signal leads into the unlinked pose (telling the partner 58) or releases.
// The controller is the partner's; with the partner gone (the unlinked pose forgets it) the scene's
// player controller found by its name serves, and with none at all there is no target.
class KindBSwitchWaitState : public KindBCombatState<58> {
public:
    static constexpr int WaitNegativeX = 121;
    static constexpr int WaitPositiveX = 124;
    static constexpr int IdleNegativeX = 0;
    static constexpr int IdlePositiveX = 1;
    static constexpr const char* TargetGoneLog = "KindBSwitchWaitState: the switch target is gone";
    static constexpr const char* ReleaseLog = "KindBSwitchWaitState: released";
    static constexpr const char* SignalLog = "KindBSwitchWaitState: signal (target at entry {0}, release {1})";

    bool TargetAtEntry() const { return targetAtEntry_; }
    bool ReleaseRequested() const { return release_.load(); }
    // The partner's player controller, else the scene's; none without either.
    engine::Ref<PlayerController> Controller() const;

protected:
    void CreateModules(Modules& modules) override {
        modules.push_back(std::make_unique<GroundLockModule>(engine::Ref<RootMotionBridge>(&Kind().Motor())));
    }
    void OnEnter() override;
    void OnUpdate() override;
    void HandleCommand(int32_t command) override;
    void OnRelayTick1() override;

private:
    engine::Ref<CharacterBase> Target() const;
    // The character is in state 0, 5, 51, 58, 59 or 60.
    static bool InQuietState(const CharacterBase& character);
    int BodySide(int a, int b) const {
        return CharacterUtil::IsFacingPositiveX(YawOf(Kind().GetCachedComponent()->rotation())) ? b : a;
    }

    bool targetAtEntry_ = false;
    std::atomic<bool> release_{false};
};

}  // namespace orvane
