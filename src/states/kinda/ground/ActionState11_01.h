#pragma once

#include "states/kinda/ground/KindAStanceState.h"

namespace orvane {

// Leaves the combat stance (clears StanceMode on exit; animation 29 facing +x, else 28).
class ActionState11_01 : public KindAStanceState<11, false> {};

}  // namespace orvane
