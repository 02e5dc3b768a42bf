#pragma once

#include "states/kinda/downed/KindAStandUpState.h"

namespace orvane {

// Kind-A get-up of the front downed pose (animation 94).
class KindAGetUpFrontState : public KindAGetUpStateOf<94> {};

}  // namespace orvane
