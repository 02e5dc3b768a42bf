#pragma once

#include "states/kinda/ground/KindAStanceState.h"

namespace orvane {

// Readies the combat stance (sets StanceMode on entry; animation 27 facing +x, else 26).
class ActionState10_01 : public KindAStanceState<10, true> {};

}  // namespace orvane
