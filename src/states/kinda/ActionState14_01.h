#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 14.
class ActionState14_01 : public KindAStateOf<14> {};

// The same class under its second name.
using KindABackRollState = ActionState14_01;

}  // namespace orvane
