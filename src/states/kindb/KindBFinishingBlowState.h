#pragma once

#include "states/kindb/KindBStateOf.h"

namespace orvane {

// Kind-B action state of id 68: the finishing blow out of the guard. Its behaviour joins with the kind's combat and
// control-switch states; until then it keeps the base behaviour.
class KindBFinishingBlowState : public KindBStateOf<68> {};

}  // namespace orvane
