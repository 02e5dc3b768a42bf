#pragma once

#include "states/kindc/KindCState.h"

namespace orvane {

// Kind-C action state of id 68: the finishing blow.
class KindCFinishingBlowState : public KindCStateOf<68> {};

}  // namespace orvane
