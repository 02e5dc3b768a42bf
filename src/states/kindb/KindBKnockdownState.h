#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 54: lying knocked down. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBKnockdownState : public KindBStateOf<54> {};

}  // namespace orvane
