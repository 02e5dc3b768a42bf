#pragma once

#include "states/kinda/specials/SpecialMoveState.h"

#include "engine/core/Ref.h"

#include <any>
#include <cstdint>

namespace orvane {

class PooledEffect;

// The special move of kind 10: the state spawns the effect cues of its animation itself and keeps
// the latest one, which it returns to the pool on exit; the body stays on its layer.
class ActionState26_01 : public SpecialMoveState<26> {
public:
    const engine::Ref<PooledEffect>& HeldEffect() const { return heldEffect; }

protected:
    void CreateModules(SpecialMoves::Modules& modules) override {
        SpecialMoves::AddSetB(Owner(), SpecialMoves::MoveEntry, modules);
    }
    void OnEnter() override {
        Owner().SetHighlightProfile2();
        SpecialMoves::CrossFade(Owner(), SpecialMoves::MoveEntry);
    }
    // An effect cue (a std::shared_ptr<EventRecordB>); a payload without a cue is a null access.
    void OnRelayEvent2(const std::any& payload) override;
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override { EndAt(info, SpecialMoves::MoveEntry); }
    void HandleCommand(int32_t command) override { PassOn(SpecialCommands::Only67, command); }
    void OnExit() override;

private:
    engine::Ref<PooledEffect> heldEffect;
};

}  // namespace orvane
