#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 72.
class KindACollapseBackState : public KindAStateOf<72> {};

}  // namespace orvane
