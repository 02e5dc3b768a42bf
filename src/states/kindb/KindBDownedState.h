#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 77: the downed state. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBDownedState : public KindBStateOf<77> {};

}  // namespace orvane
