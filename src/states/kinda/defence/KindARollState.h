#pragma once

#include "states/kinda/defence/KindADodgeState.h"

namespace orvane {

// The directional roll of the main table (id 13): the dodge as it stands.
class KindARollState : public KindADodgeState {};

}  // namespace orvane
