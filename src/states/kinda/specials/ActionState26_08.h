#pragma once

#include "states/kinda/specials/SpecialMoveState.h"

#include <cstdint>

namespace orvane {

// The dash special move of kind 16: the first signal tick of a run only dashes; every later tick
// dashes and adds an effect that follows the parent of the owner's first attach transform. The state
// neither keeps nor removes these effects.
class ActionState26_08 : public DashMoveState<26, SpecialMoves::MoveEntry, SpecialCommands::All, &SpecialMoves::AddSetA> {
public:
    static constexpr const char* TrailEffectName = "DashTrail";

    bool Dashed() const { return dashed; }

protected:
    void OnEnter() override;
    void OnRelayTick1() override;

private:
    bool dashed = false;
};

}  // namespace orvane
