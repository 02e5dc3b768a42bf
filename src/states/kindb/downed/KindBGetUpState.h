#pragma once

#include "states/kindb/KindBStateOf.h"
#include "states/shared/HitReactionStatesOf.h"

namespace orvane {

// Kind-B action state of id 51: getting up (animation 92), then the main idle.
class KindBGetUpState : public GetUpStateOf<KindBStateOf<51>> {};

}  // namespace orvane
