#pragma once

#include "states/kinda/downed/KindAGetUpState.h"

namespace orvane {

// Kind A: getting up after lying from a hit from behind (animation 94).
class ActionState51_01 : public KindAGetUpState<94> {};

}  // namespace orvane
