#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 72: the collapse of a defeat in the air. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBAirCollapseState : public KindBStateOf<72> {};

}  // namespace orvane
