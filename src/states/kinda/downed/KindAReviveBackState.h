#pragma once

#include "states/kinda/downed/KindAStandUpState.h"

namespace orvane {

// Kind-A revive of the back downed pose (animation 92).
class KindAReviveBackState : public KindAReviveStateOf<92> {};

}  // namespace orvane
