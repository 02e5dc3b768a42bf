#pragma once

#include "states/kinda/specials/SpecialMoveState.h"

namespace orvane {

// The dash special move of kind 13 (event 26).
class ActionState26_10 : public DashMoveState<26, SpecialMoves::MoveEntry, SpecialCommands::Only67, &SpecialMoves::AddSetD> {};

}  // namespace orvane
