#pragma once

#include "states/kinda/ground/KindAItemActionState.h"

namespace orvane {

// Kind-A action state of id 2 of the per-kind table: the item action as it stands.
class KindAOneShotActionState : public KindAItemActionState {};

}  // namespace orvane
