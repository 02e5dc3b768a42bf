#pragma once

#include "motor/RootMotionBridge.h"
#include "states/kinda/specials/SpecialMoveState.h"

#include <cstdint>

namespace orvane {

// The special move of kind 20: carried by the animation's root motion, which it forces on in every
// frame; the body stays on its layer.
class ActionState26_09 : public SpecialMoveState<26> {
protected:
    void CreateModules(SpecialMoves::Modules& modules) override {
        SpecialMoves::AddSetC(Owner(), SpecialMoves::MoveEntry, modules);
    }
    void OnEnter() override {
        Owner().SetHighlightProfile3();
        SpecialMoves::CrossFade(Owner(), SpecialMoves::MoveEntry);
    }
    void OnAnimatorState(const engine::AnimatorStateInfo& info) override {
        SpecialMoves::Mover(Owner()).SetApplyRootMotion(true);
        EndAt(info, SpecialMoves::MoveEntry);
    }
    void HandleCommand(int32_t command) override { PassOn(SpecialCommands::Only67, command); }
    void OnExit() override { Owner().SetHighlightProfile1(); }
};

}  // namespace orvane
