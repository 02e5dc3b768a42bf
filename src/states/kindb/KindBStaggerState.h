#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 67: the stagger after a parry. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBStaggerState : public KindBStateOf<67> {};

}  // namespace orvane
