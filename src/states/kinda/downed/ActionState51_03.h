#pragma once

#include "states/kinda/downed/KindAGetUpState.h"

namespace orvane {

// Kind A: getting up after lying from a hit from the front (animation 92).
class ActionState51_03 : public KindAGetUpState<92> {};

}  // namespace orvane
