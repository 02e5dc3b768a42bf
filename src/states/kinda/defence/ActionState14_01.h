#pragma once

#include "states/kinda/defence/KindAState_a16.h"

namespace orvane {

// The roll without direction of the main table (id 14): the backstep as it stands.
class ActionState14_01 : public KindAState_a16 {};

// The same class under its second name.
using KindABackRollState = ActionState14_01;

}  // namespace orvane
