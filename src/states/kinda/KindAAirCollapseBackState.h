#pragma once

#include "states/kinda/KindAStateOf.h"

namespace orvane {

// Kind-A action state of id 72.
class KindAAirCollapseBackState : public KindAStateOf<72> {};

}  // namespace orvane
