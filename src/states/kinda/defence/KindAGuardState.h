#pragma once

#include "states/kinda/defence/KindAGuardBaseState.h"

namespace orvane {

// The guard of the main table (id 64): the guard base as it stands.
class KindAGuardState : public KindAGuardBaseState {};

}  // namespace orvane
