#pragma once

#include "states/kinda/defence/KindAParryState.h"

namespace orvane {

// A guard class of id 64 that no table registers: the parry as it stands.
class KindAGuardAltState : public KindAParryState {};

}  // namespace orvane
