#pragma once

#include "states/kinda/defence/KindAInertDodgeState.h"

namespace orvane {

// A roll class of id 13 that no table registers: the inert dodge as it stands.
class KindARollStubState : public KindAInertDodgeState {};

}  // namespace orvane
