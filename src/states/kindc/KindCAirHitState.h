#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 42: hit while airborne.
class KindCAirHitState : public KindCStateOf<42> {};

}  // namespace orvane
