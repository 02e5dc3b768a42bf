#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 14: the backstep. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBBackstepState : public KindBStateOf<14> {};

}  // namespace orvane
