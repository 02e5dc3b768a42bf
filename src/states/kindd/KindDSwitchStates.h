#pragma once

#include "states/kindd/KindDStates.h"

#include "engine/math/Vector3.h"
#include "task/CancellationToken.h"
#include "task/Task.h"

#include <memory>

namespace orvane {

class SwitchAnchor;

// Kind-D target readiness: the controller's target exists, is active in the hierarchy and stands
// in state 0, 5, 51, 58, 59 or 60.
bool IsSwitchTargetReady(const PlayerController& controller);

// The switch into a marked target (60): waits until the target is ready and marked, then shrinks
// into the target's anchor point and hands control over. A target that stops being ready makes the
// state give up once (command 0 to itself, the running sequence cancelled).
class KindDSwitchInState : public KindDStateOf<60> {
public:
    // Frames before the shrinking starts.
    static constexpr int StartDelayFrames = 35;
    static constexpr const char* SwitchEffectName = "SwitchFlash";

    bool IsTargetReady() const;
    task::Task<void> StartSwitchInSequence(const engine::Vector3& entryPosition);
    bool Started() const { return started_; }

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void HandleCommand(int32_t command) override;

private:
    task::Task<void> SwitchInSequence(engine::Vector3 entryPosition, std::shared_ptr<task::CancellationTokenSource> cancel,
                                      task::CancellationToken destroyed);
    bool started_ = false;
    std::shared_ptr<task::CancellationTokenSource> cancel_;
    engine::Ref<CharacterBase> target_;
};

// The transfer out of the host (58): appears in front of the host, then shrinks into a ready
// target or settles on the ground in front, releasing the host. A blocked path or a battle lock
// aborts it.
class KindDSwitchTransferState : public KindDStateOf<58> {
public:
    // Frames waited (after the switch sound) when the target is not ready at the start.
    static constexpr int SoundDelayFrames = 6;
    static constexpr float ScalePad = 0.1f;

    bool IsAborted() const;
    bool CanEnterTarget() const;
    void BeginEnterTarget();
    void BeginReturnToFront();
    task::Task<void> StartTransferSequence(const engine::Vector3& entryOffset, const engine::Vector3& destination);
    void Abort();
    // The destination and entry offset chosen on enter (for tests and diagnostics).
    const engine::Vector3& Destination() const { return destination_; }

protected:
    void OnEnter() override;
    void OnUpdate() override;
    void OnExit() override;
    // Command 71 (what the abort sends itself while a host is controlled) returns to the idle;
    // every other command is dropped.
    void HandleCommand(int32_t command) override;

private:
    task::Task<void> TransferSequence(engine::Vector3 entryOffset, engine::Vector3 destination,
                                      task::CancellationToken destroyed);
    engine::Ref<SwitchAnchor> anchor_;
    engine::Vector3 entryOffset_;
    engine::Vector3 destination_;
    bool aborted_ = false;
    bool restoreAi_ = false;
};

}  // namespace orvane
