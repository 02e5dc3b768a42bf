#pragma once

#include "states/kinda/specials/SpecialMoveState.h"

namespace orvane {

// The dash special move of kind 19 (event 26).
class ActionState26_03 : public DashMoveState<26, SpecialMoves::MoveEntry, SpecialCommands::All, &SpecialMoves::AddSetA> {};

}  // namespace orvane
