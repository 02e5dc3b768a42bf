#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 71.
class KindAMainSwitchOutState : public KindAStateOf<71> {};

}  // namespace orvane
