#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 48.
class KindAKnockbackBackState : public KindAStateOf<48> {};

}  // namespace orvane
