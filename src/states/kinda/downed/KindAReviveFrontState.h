#pragma once

#include "states/kinda/downed/KindAStandUpState.h"

namespace orvane {

// Kind-A revive of the front downed pose (animation 94).
class KindAReviveFrontState : public KindAReviveStateOf<94> {};

}  // namespace orvane
