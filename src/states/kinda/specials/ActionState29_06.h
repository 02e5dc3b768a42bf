#pragma once

#include "states/kinda/specials/KindASpecialState.h"

namespace orvane {

// The special of kinds 4, 9, 12 and 15: the dash along the facing.
class ActionState29_06 : public DashSpecialState<> {};

}  // namespace orvane
