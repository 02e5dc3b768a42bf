#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 9, the hub of the per-kind table. Outside the interaction lock it refills
// the stamina every update; inside it lets the stamina regenerate and rests (pose 22) while the
// stamina is exhausted. Move input walks, commands become events (some replaced or dropped by the
// playing animation), and after a hit reaction of the player's side (42, 43) all input waits for a
// lock of 0.34 s of world time.
class KindAIdleState : public KindAStateOf<9> {
public:
    static constexpr float HitLockSeconds = 0.34f;
    static constexpr int32_t HitIdleAnimation = 112;

    float LockTime() const { return lockTime_; }
    bool Resting() const { return resting_; }
    bool ReplayDone() const { return replayDone_; }

    bool BlockPop() override;

protected:
    void CreateModules(Modules& modules) override;
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    void HandleMoveInput(const engine::Vector2& input) override;
    void HandleCommand(int32_t command) override;

private:
    void EnterRestPose();
    void PlayIdle();
    bool Refill();
    // The command the idle sends for c by the playing animation; -1 when it is dropped.
    int32_t Rewrite(int32_t command) const;

    bool replayDone_ = false;
    float lockTime_ = 0.0f;
    bool resting_ = false;
};

}  // namespace orvane
