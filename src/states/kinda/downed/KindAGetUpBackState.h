#pragma once

#include "states/kinda/downed/KindAStandUpState.h"

namespace orvane {

// Kind-A get-up of the back downed pose (animation 92).
class KindAGetUpBackState : public KindAGetUpStateOf<92> {};

}  // namespace orvane
