#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 59: the control switch while unlinked. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBUnlinkedState : public KindBStateOf<59> {};

}  // namespace orvane
