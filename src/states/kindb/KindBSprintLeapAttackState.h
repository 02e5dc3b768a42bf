#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 20: the leap attack out of the main sprint. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBSprintLeapAttackState : public KindBStateOf<20> {};

}  // namespace orvane
