#pragma once

#include "states/kindc/KindCState.h"
#include "states/shared/HitReactionStatesOf.h"

namespace orvane {

// Kind-C action state of id 51: getting up (animation 92), then the main idle.
class KindCGetUpState : public GetUpStateOf<KindCStateOf<51>> {};

}  // namespace orvane
