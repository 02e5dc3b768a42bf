#pragma once
// The character framework's operations that the character tests and benchmarks do not drive, as
// stubs over a character kind (CharacterBase, one of its kind classes or an FsmCharacter).
#include "foundation/hits/HitTargetLog.h"
#include "foundation/character/CharacterBase.h"

#include <memory>
#include <vector>

namespace testsupport {

template <class Kind>
class CharacterStubs : public Kind {
public:
    std::shared_ptr<orvane::AttackSpec> AdjustAttackRecord(const std::shared_ptr<orvane::AttackSpec>& attack) override {
        return attack;
    }
    bool TryTurn(const engine::Vector2&) override { return !this->IsTurnLocked(); }
    void UpdateNow() override {}
    void SetTarget(const engine::Ref<orvane::CharacterBase>&, bool) override {}
    void RunBehaviour(bool) override {}
    void SetHighlight(bool) override {}
    engine::Ref<orvane::HitTargetLog> HitLog() override { return this->template GetComponent<orvane::HitTargetLog>(); }
    void OnActionCommand(int32_t) override {}
    void EnterRest() override {}
    void StopMoving() override {}
    void ClearCommands() override {}
    void ResetState() override {}
    void DetachPartsOnce() override {}
    void FinishStateMachine() override {}
    void RestoreControl() override {}
    void RefreshStatus() override {}
};

// A character without a state machine that records the commands and moves it receives and reports
// the state id it is given.
class RecordingCharacter : public CharacterStubs<orvane::CharacterBase> {
public:
    std::vector<int32_t> commands;
    std::vector<engine::Vector2> moves;
    int32_t stateId = -1;

    void ReceiveCommand(int32_t command) override { commands.push_back(command); }
    void ReceiveMoveInput(const engine::Vector2& input) override { moves.push_back(input); }
    int32_t CurrentStateId() const override { return stateId; }
    bool IsMachineRunning() const override { return false; }
    void OnHitReceived(const std::shared_ptr<orvane::AttackSpec>&) override {}
};

}  // namespace testsupport
