#pragma once

#include "states/kinda/specials/KindASpecialState.h"

namespace orvane {

// The special of kinds 5, 13, 16 and 20: the dash along the facing.
class ActionState29_02 : public DashSpecialState<> {};

}  // namespace orvane
