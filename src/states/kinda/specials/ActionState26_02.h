#pragma once

#include "states/kinda/specials/SpecialMoveState.h"

namespace orvane {

// The dash special move of kind 9 (event 26).
class ActionState26_02 : public DashMoveState<26, SpecialMoves::MoveEntry, SpecialCommands::Only67, &SpecialMoves::AddSetA> {};

}  // namespace orvane
