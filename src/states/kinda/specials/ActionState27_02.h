#pragma once

#include "states/kinda/specials/SpecialMoveState.h"

namespace orvane {

// The dash special move of kind 19 (event 27).
class ActionState27_02 : public DashMoveState<27, SpecialMoves::SecondEntry, SpecialCommands::All, &SpecialMoves::AddSetA> {};

}  // namespace orvane
